#pragma once

#include "Support/BlockingClock.h"

#include <atomic>
#include <functional>
#include <thread>

namespace quillory {

/// The time that one blocking call may take, all of its steps together. Its token is requested when the
/// caller gives up or when the time is up, whichever comes first, so that each step need only watch it.
class CallBudget {
public:
    CallBudget(BlockingClock& clock, std::chrono::milliseconds limit, const std::stop_token& caller);

    std::stop_token token() const { return m_source.get_token(); }
    bool hasRunOut() const { return m_hasRunOut; }

private:
    std::stop_source m_source;
    std::atomic<bool> m_hasRunOut = false;
    std::stop_callback<std::function<void()>> m_forwarding;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread m_timer;
};

} // namespace quillory
