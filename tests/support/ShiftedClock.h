#pragma once

#include "Support/Clock.h"

namespace quillory {

/// The machine's own clocks, moved as a test says: as by a suspend, or as if our awake time had begun
/// elsewhere than the X server's.
class ShiftedClock final : public Clock {
public:
    QDateTime now() const override { return m_clock.now().addMSecs(m_asleep.count()); }
    Duration uptime() const override { return m_clock.uptime() + m_asleep; }
    Duration awakeTime() const override { return m_clock.awakeTime() + m_awakeShift; }
    Task<> sleep(Duration duration, std::stop_token stop) override { return m_clock.sleep(duration, stop); }

    /// The wall clock and uptime leap ahead, and the awake time does not.
    void suspend(Duration duration) { m_asleep += duration; }
    void shiftAwakeTime(Duration shift) { m_awakeShift += shift; }

private:
    SteadyClock m_clock;
    Duration m_asleep{};
    Duration m_awakeShift{};
};

} // namespace quillory
