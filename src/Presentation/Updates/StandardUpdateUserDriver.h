#pragma once

#include "Presentation/Updates/UpdateWindow.h"
#include "Settings/Localization/LanguageStore.h"
#include "System/Updates/AppUpdater.h"

#include <memory>

namespace quillory {

/// The updater's interface, and the install reminder's alert. It builds no window until it has something to
/// say.
class StandardUpdateUserDriver final : public UpdateUserDriver {
public:
    StandardUpdateUserDriver(const LanguageStore& language, const Appearance& appearance,
                             QString runningVersion, std::function<void()> openDownloadPage);

    Task<bool> showUpdateFound(UpdateItem item, std::stop_token stop) override;
    void showDownload(const UpdateItem& item, std::function<void()> cancel) override;
    void showDownloadProgress(double fraction) override;
    void showUpToDate() override;
    void showUpdaterError(const UpdateError& error) override;
    void dismiss() override;

    Task<bool> askToInstallNow(QString version, std::stop_token stop);

private:
    /// Cancelling takes the question off the screen.
    Task<bool> ask(UpdateWindow::Page page, std::stop_token stop);
    SettingsText text(const QString& key, const QString& argument = {}) const;
    UpdateWindow& window();

    const LanguageStore& m_language;
    const Appearance& m_appearance;
    QString m_runningVersion;
    std::function<void()> m_openDownloadPage;
    std::unique_ptr<UpdateWindow> m_window;
};

} // namespace quillory
