#pragma once

#include "System/Updates/AppUpdater.h"
#include "System/Updates/UpdateDownloadFallback.h"

namespace quillory {

/// The standard interface, except that a download which the primary host fails goes to the fallback host,
/// with neither an error nor a second question.
class FallbackUpdateUserDriver final : public UpdateUserDriver {
public:
    explicit FallbackUpdateUserDriver(UpdateUserDriver& standard) : m_standard(standard) {}

    void prepareDownload(const UpdateItem& item, QUrl& address);
    void downloadFailed(const UpdateError& error) { m_route.failed(error); }
    /// At the end of a cycle: whether it has started the check that downloads from the fallback host.
    bool retryDownloadIfNeeded(AppUpdater& updater, UpdateCheck check,
                               const std::optional<UpdateError>& error);
    void resetDownload();

    Task<bool> showUpdateFound(UpdateItem item, std::stop_token stop) override;
    void showUpdaterError(const UpdateError& error) override;

    void showDownload(const UpdateItem& item, std::function<void()> cancel) override
    {
        m_standard.showDownload(item, std::move(cancel));
    }
    void showDownloadProgress(double fraction) override { m_standard.showDownloadProgress(fraction); }
    void showUpToDate() override { m_standard.showUpToDate(); }
    void dismiss() override { m_standard.dismiss(); }

private:
    bool shouldSuppressError(const std::optional<UpdateError>& error) const;

    UpdateUserDriver& m_standard;
    UpdateDownloadFallback m_route;
    bool m_retryStarted = false;
};

} // namespace quillory
