#pragma once

#include "Support/Continuation.h"

#include <deque>
#include <utility>

namespace quillory {

/// Lets tasks take turns, in the order of their arrival.
class AsyncMutex {
public:
    /// `stop` is for the end of the mutex itself: a waiter that gives up keeps its place in the queue.
    Task<> lock(std::stop_token stop)
    {
        if (std::exchange(m_isLocked, true))
            co_await m_waiters.emplace_back().wait(stop);
    }

    /// Hands the lock straight to the first waiter, so that no newcomer can slip in between.
    void unlock()
    {
        if (m_waiters.empty()) {
            m_isLocked = false;
            return;
        }
        m_waiters.front().resume();
        m_waiters.pop_front();
    }

private:
    bool m_isLocked = false;
    std::deque<Continuation<>> m_waiters;
};

} // namespace quillory
