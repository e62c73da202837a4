#pragma once

#include "Support/Clock.h"
#include "Support/Continuation.h"

#include <map>

namespace quillory {

/// A clock that moves only when the test says so.
class ManualClock final : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(uptime().count()); }
    Duration uptime() const override { return m_awakeTime + m_asleep; }
    Duration awakeTime() const override { return m_awakeTime; }
    Task<> sleep(Duration duration, std::stop_token stop) override;

    /// Wakes the sleepers that fall due in order, each at its own time, and lets each run before the next.
    void advance(Duration duration);
    /// The machine sleeps: the wall clock and uptime leap ahead, while the awake time and the sleepers wait.
    void suspend(Duration duration) { m_asleep += duration; }
    /// Sets the wall clock alone, as a user might.
    void setNow(const QDateTime& date) { m_start = date.addMSecs(-uptime().count()); }

private:
    QDateTime m_start{QDate(2026, 1, 1), QTime(12, 0), Qt::UTC};
    Duration m_awakeTime{};
    Duration m_asleep{};
    /// By the awake time at which each falls due, as timers count.
    std::multimap<Duration, Continuation<>> m_sleepers;
};

} // namespace quillory
