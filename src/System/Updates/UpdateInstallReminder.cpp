/*
 * Keeps one offer and a timer that asks about it. The version and time of the last question lie in
 * the preferences, so the six hours go on across a restart for the same version, while another
 * version is asked about at once. A pass of the timer that leaves no question open arms it again,
 * and an answered question does so too.
 */
#include "System/Updates/UpdateInstallReminder.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr auto versionKey = "updates.reminder.version";
constexpr auto dateKey = "updates.reminder.lastShown";
constexpr Duration interval = 6h;

} // namespace

UpdateInstallReminder::UpdateInstallReminder(Preferences& defaults, Clock& clock, Prompt prompt)
    : m_defaults(defaults)
    , m_clock(clock)
    , m_prompt(std::move(prompt))
{}

void UpdateInstallReminder::offer(const QString& version, std::function<void()> install)
{
    m_install = std::move(install);
    m_version = version;
    schedule();
}

void UpdateInstallReminder::presentIfDue(bool force)
{
    if (m_question.isRunning() || !version() || !m_install || (!force && m_clock.now() < nextPromptDate()))
        return;
    m_question.start([this, version = *version()](std::stop_token stop) { return ask(version, stop); });
}

void UpdateInstallReminder::cancel()
{
    m_timer.cancel();
    m_question.cancel();
    m_install = {};
    m_version = std::nullopt;
}

QDateTime UpdateInstallReminder::nextPromptDate() const
{
    const auto lastShown = m_defaults.date(dateKey);
    // A date in the future would silence the reminder for as long as the clock was wrong.
    if (m_defaults.string(versionKey) != version() || !lastShown || *lastShown > m_clock.now())
        return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return lastShown->addMSecs(interval.count());
}

void UpdateInstallReminder::schedule()
{
    // A date already past gives a negative wait, which becomes 100 ms; a question closed two hours
    // ago gives four hours.
    const Duration wait = std::max(Duration(m_clock.now().msecsTo(nextPromptDate())), 100ms);
    m_timer.start([this, wait](std::stop_token stop) -> Task<> {
        co_await m_clock.sleep(wait, stop);
        presentIfDue(false);
        // An open question arms the timer itself when it closes.
        if (!m_question.isRunning())
            schedule();
    });
}

Task<> UpdateInstallReminder::ask(QString version, std::stop_token stop)
{
    // Recorded before asking too, so that quitting with the question open still counts as having
    // asked.
    m_defaults.setString(versionKey, version);
    m_defaults.setDate(dateKey, m_clock.now());
    const bool installsNow = co_await m_prompt(version, stop);
    m_defaults.setDate(dateKey, m_clock.now());
    // Armed before install(), as a cancel() from within that call must find this timer to stop it.
    schedule();
    // A copy, as a failed installation cancels the offer.
    if (const auto install = m_install; installsNow)
        install();
}

} // namespace quillory
