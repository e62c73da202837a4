/*
 * Starts the updater where the channel has one, and turns its delegate calls into the state that
 * observers read. A check by hand goes to the first that applies: a waiting update, the download
 * page, or the updater. A download passes through the fallback driver, and the end of a cycle
 * either starts its retry or settles the checking flag, the failure flag and the date.
 */
#include "System/Updates/FrameworkAppUpdateChecker.h"

namespace quillory {

FrameworkAppUpdateChecker::FrameworkAppUpdateChecker(Preferences& defaults, Clock& clock,
                                                     UpdateUserDriver& standardDriver, Options options)
    : m_clock(clock)
    , m_options(std::move(options))
    , m_lastCheckDate(defaults)
    , m_reminder(defaults, clock, m_options.prompt)
    , m_downloadDriver(standardDriver)
{
    if (!m_options.makeUpdater || usesManualDownloads())
        return;
    m_activeUpdater = m_options.makeUpdater(m_downloadDriver, *this);
    try {
        m_activeUpdater->start();
        if (const auto date = m_activeUpdater->lastCheckDate())
            m_lastCheckDate.set(*date);
    } catch (const UpdateError&) {
        m_lastCheckFailed = true;
    }
}

bool FrameworkAppUpdateChecker::usesManualDownloads() const
{
    const QString& channel = m_options.distributionChannel;
    return channel == "production-ad-hoc" || channel == "local-preview" || channel == "local-test";
}

void FrameworkAppUpdateChecker::checkForUpdates()
{
    if (m_reminder.version()) {
        m_reminder.presentIfDue(true);
    } else if (usesManualDownloads()) {
        m_options.openDownloadPage();
    } else if (!m_isChecking() && m_activeUpdater && m_activeUpdater->canCheck()) {
        // Forgets a retry left from an earlier cycle, so that this check begins with the primary
        // host.
        m_downloadDriver.resetDownload();
        m_lastCheckFailed = false;
        m_isChecking = true;
        m_activeUpdater->check(UpdateCheck::userInitiated);
    }
}

bool FrameworkAppUpdateChecker::isCheckFailure(const std::optional<UpdateError>& error)
{
    return error && error->code != UpdateError::noUpdate && error->code != UpdateError::cancelled;
}

void FrameworkAppUpdateChecker::willInstallOnQuit(const UpdateItem& item, std::function<void()> installNow)
{
    m_reminder.offer(item.displayVersion, std::move(installNow));
    m_isChecking = false;
}

void FrameworkAppUpdateChecker::didFinishCycle(UpdateCheck kind, const std::optional<UpdateError>& error)
{
    // With a retry under way the checking flag stays as it is, so a check by hand shows as one
    // continuous run across both hosts.
    if (m_downloadDriver.retryDownloadIfNeeded(*m_activeUpdater, kind, error)) {
        m_lastCheckFailed = false;
        return;
    }
    m_isChecking = false;
    m_lastCheckFailed = isCheckFailure(error);
    // Any error withdraws the offer, noUpdate and cancelled included, though these two leave
    // lastCheckFailed() false.
    if (error)
        m_reminder.cancel();
    m_lastCheckDate.set(m_activeUpdater->lastCheckDate().value_or(m_clock.now()));
}

} // namespace quillory
