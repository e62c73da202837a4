/*
 * Sleeps on a private condition variable until the deadline or a stop request; when both have
 * happened, the result counts as cancelled.
 */
#include "Support/BlockingClock.h"

#include <condition_variable>
#include <mutex>

namespace quillory {

bool SteadyBlockingClock::sleepUntil(TimePoint deadline, const std::stop_token& cancel)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // Only the cancellation wakes it early.
    wake.wait_until(lock, cancel, deadline, [] { return false; });
    return !cancel.stop_requested();
}

} // namespace quillory
