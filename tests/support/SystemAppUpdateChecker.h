/*
 * Imitates an update check with a timed task: starting one raises an observable flag, sleeps on
 * the injected clock, stores that clock's date and lowers the flag.
 */
#pragma once

#include "Support/Clock.h"
#include "Support/TaskSlot.h"
#include "System/Updates/AppUpdateChecking.h"
#include "System/Updates/LastUpdateCheckDate.h"

namespace quillory {

/// Contacts no server: a check takes 0.3 s and stores its date as the real checker does.
class SystemAppUpdateChecker final : public AppUpdateChecking {
public:
    SystemAppUpdateChecker(Preferences& defaults, Clock& clock) : m_clock(clock), m_lastCheckDate(defaults) {}

    std::optional<QDateTime> lastCheckDate() const override { return m_lastCheckDate(); }
    bool isChecking() const override { return m_isChecking(); }

    void checkForUpdates() override
    {
        if (m_isChecking())
            return;
        // Raised before the task starts, so a second call during the sleep returns at the guard
        // above.
        m_isChecking = true;
        m_check.start([this](std::stop_token stop) -> Task<> {
            co_await m_clock.sleep(300ms, stop);
            // Stored before the flag drops, so whoever reacts to the end of the check already
            // reads the new date.
            m_lastCheckDate.set(m_clock.now());
            m_isChecking = false;
        });
    }

private:
    Clock& m_clock;
    LastUpdateCheckDate m_lastCheckDate;
    Observable<bool> m_isChecking;
    TaskSlot m_check;
};

} // namespace quillory
