#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace quillory {

/// How the rest of the program sees and triggers updates. Reading a property inside an Observation tracks it.
class AppUpdateChecking {
public:
    virtual ~AppUpdateChecking() = default;

    virtual std::optional<QDateTime> lastCheckDate() const = 0;
    /// Whether a check that checkForUpdates() started is running.
    virtual bool isChecking() const = 0;
    /// Whether this copy leaves updating to its user, so that a check only opens the download page.
    virtual bool usesManualDownloads() const { return false; }
    /// The version that has been downloaded and waits to be installed.
    virtual std::optional<QString> availableVersion() const { return std::nullopt; }
    /// Whether the last check, or the start of the updater, failed.
    virtual bool lastCheckFailed() const { return false; }

    virtual void checkForUpdates() = 0;
};

} // namespace quillory
