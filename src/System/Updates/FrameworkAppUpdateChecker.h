#pragma once

#include "System/Updates/AppUpdateChecking.h"
#include "System/Updates/FallbackUpdateUserDriver.h"
#include "System/Updates/LastUpdateCheckDate.h"
#include "System/Updates/UpdateInstallReminder.h"

#include <memory>

namespace quillory {

/// Drives the updater, and adds to it the state for the About page, the fallback host and the reminder.
class FrameworkAppUpdateChecker final : public AppUpdateChecking, private UpdaterDelegate {
public:
    struct Options {
        /// Some channels leave updating to the user, and have no updater.
        QString distributionChannel;
        std::function<void()> openDownloadPage;
        UpdateInstallReminder::Prompt prompt;
        /// Without this no updater is started.
        std::function<std::unique_ptr<AppUpdater>(UpdateUserDriver&, UpdaterDelegate&)> makeUpdater;
        std::optional<QUrl> customFeedURL;
    };

    FrameworkAppUpdateChecker(Preferences& defaults, Clock& clock, UpdateUserDriver& standardDriver,
                              Options options);

    std::optional<QDateTime> lastCheckDate() const override { return m_lastCheckDate(); }
    bool isChecking() const override { return m_isChecking(); }
    bool usesManualDownloads() const override;
    std::optional<QString> availableVersion() const override { return m_reminder.version(); }
    bool lastCheckFailed() const override { return m_lastCheckFailed(); }
    void checkForUpdates() override;

    /// Finding no update is no failure, and neither is the user's cancelling.
    static bool isCheckFailure(const std::optional<UpdateError>& error);

private:
    std::optional<QUrl> feedURL() const override { return m_options.customFeedURL; }
    void willDownload(const UpdateItem& item, QUrl& address) override
    {
        m_downloadDriver.prepareDownload(item, address);
    }
    void downloadFailed(const UpdateError& error) override { m_downloadDriver.downloadFailed(error); }
    void willInstallOnQuit(const UpdateItem& item, std::function<void()> installNow) override;
    void didFinishCycle(UpdateCheck kind, const std::optional<UpdateError>& error) override;

    Clock& m_clock;
    Options m_options;
    LastUpdateCheckDate m_lastCheckDate;
    Observable<bool> m_isChecking;
    Observable<bool> m_lastCheckFailed;
    UpdateInstallReminder m_reminder;
    FallbackUpdateUserDriver m_downloadDriver;
    std::unique_ptr<AppUpdater> m_activeUpdater;
};

} // namespace quillory
