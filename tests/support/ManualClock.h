#pragma once

#include "Support/Clock.h"
#include "Support/Continuation.h"

#include <map>

namespace quillory {

/// A clock that moves only when the test says so.
class ManualClock final : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(m_uptime.count()); }
    Duration uptime() const override { return m_uptime; }
    Task<> sleep(Duration duration, std::stop_token stop) override;

    /// Wakes the sleepers that fall due in order, each at its own time, and lets each run before the next.
    void advance(Duration duration);
    /// Sets the wall clock alone, as a user might.
    void setNow(const QDateTime& date) { m_start = date.addMSecs(-m_uptime.count()); }

private:
    QDateTime m_start{QDate(2026, 1, 1), QTime(12, 0), Qt::UTC};
    Duration m_uptime{};
    std::multimap<Duration, Continuation<>> m_sleepers;
};

} // namespace quillory
