#pragma once

#include "Support/Task.h"

#include <QDateTime>

#include <chrono>

namespace quillory {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// Time as the rules see it. Tests pass a clock that they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, in UTC. It can jump.
    virtual QDateTime now() const = 0;
    /// A steady count from an arbitrary start, for measuring. It goes on while the machine sleeps.
    virtual Duration uptime() const = 0;
    /// A steady count that stands still while the machine sleeps, as the X server's event times do.
    virtual Duration awakeTime() const = 0;
    virtual Task<> sleep(Duration duration, std::stop_token stop) = 0;
};

class SteadyClock final : public Clock {
public:
    QDateTime now() const override;
    Duration uptime() const override;
    Duration awakeTime() const override;
    Task<> sleep(Duration duration, std::stop_token stop) override;
};

} // namespace quillory
