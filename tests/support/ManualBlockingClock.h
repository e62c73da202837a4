#pragma once

#include "Support/BlockingClock.h"

#include <condition_variable>
#include <mutex>

namespace quillory {

/// A BlockingClock that moves only when the test says so. Whoever sleeps on it wakes once it has passed
/// their deadline.
class ManualBlockingClock final : public BlockingClock {
public:
    TimePoint now() const override
    {
        const std::scoped_lock lock(m_mutex);
        return m_now;
    }

    bool sleepUntil(TimePoint deadline, const std::stop_token& cancel) override
    {
        std::unique_lock lock(m_mutex);
        return m_moved.wait(lock, cancel, [&] { return m_now >= deadline; });
    }

    void advance(std::chrono::milliseconds duration)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_now += duration;
        }
        m_moved.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_moved;
    TimePoint m_now;
};

} // namespace quillory
