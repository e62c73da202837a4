#pragma once

#include <chrono>
#include <stop_token>

namespace quillory {

/// Time for work that waits on a worker thread, which has no event loop for Clock's sleep. Tests pass one
/// that they move by hand.
class BlockingClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~BlockingClock() = default;

    virtual TimePoint now() const = 0;
    /// Blocks until `deadline`, or until `cancel` is requested; whether the deadline came first.
    virtual bool sleepUntil(TimePoint deadline, const std::stop_token& cancel) = 0;
};

class SteadyBlockingClock final : public BlockingClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    bool sleepUntil(TimePoint deadline, const std::stop_token& cancel) override;
};

} // namespace quillory
