#pragma once

#include "Support/Task.h"
#include "System/Updates/UpdateError.h"
#include "System/Updates/UpdateItem.h"

#include <QDateTime>
#include <functional>

namespace quillory {

enum class UpdateCheck { userInitiated, background };

/// Finds, downloads and installs updates. One cycle runs at a time: a check, then the download of what it
/// found.
class AppUpdater {
public:
    virtual ~AppUpdater() = default;

    /// Begins the scheduled checks. Throws UpdateError.
    virtual void start() = 0;
    virtual std::optional<QDateTime> lastCheckDate() const = 0;
    virtual bool canCheck() const = 0;
    /// The outcome arrives later, through the delegate.
    virtual void check(UpdateCheck kind) = 0;
};

class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;

    /// In place of the feed that the updater is configured with.
    virtual std::optional<QUrl> feedURL() const = 0;
    /// May change where the archive is fetched from.
    virtual void willDownload(const UpdateItem& item, QUrl& address) = 0;
    virtual void downloadFailed(const UpdateError& error) = 0;
    /// `installNow` does it at once instead, and relaunches the program.
    virtual void willInstallOnQuit(const UpdateItem& item, std::function<void()> installNow) = 0;
    /// The next check may be started from here.
    virtual void didFinishCycle(UpdateCheck kind, const std::optional<UpdateError>& error) = 0;
};

/// What the updater shows. Each presentation replaces the one before.
class UpdateUserDriver {
public:
    virtual ~UpdateUserDriver() = default;

    /// Yields whether the user wants it installed.
    virtual Task<bool> showUpdateFound(UpdateItem item, std::stop_token stop) = 0;
    virtual void showDownload(const UpdateItem& item, std::function<void()> cancel) = 0;
    virtual void showDownloadProgress(double fraction) = 0;
    virtual void showUpToDate() = 0;
    virtual void showUpdaterError(const UpdateError& error) = 0;
    virtual void dismiss() = 0;
};

} // namespace quillory
