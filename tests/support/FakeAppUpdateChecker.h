/*
 * Answers each question about updates from a public field that a test can set. A check counts
 * itself, sets the date to the present and is over before the call returns. It leaves the
 * available version and the failure flag as the test set them.
 */
#pragma once

#include "Support/Observable.h"
#include "System/Updates/AppUpdateChecking.h"

namespace quillory {

/// Checks at once and stores nothing. A test may put it in any state.
class FakeAppUpdateChecker final : public AppUpdateChecking {
public:
    Observable<std::optional<QDateTime>> date;
    Observable<bool> checking;
    bool manualDownloads = false;
    Observable<std::optional<QString>> version;
    Observable<bool> failed;
    int checkCount = 0;

    std::optional<QDateTime> lastCheckDate() const override { return date(); }
    bool isChecking() const override { return checking(); }
    bool usesManualDownloads() const override { return manualDownloads; }
    std::optional<QString> availableVersion() const override { return version(); }
    bool lastCheckFailed() const override { return failed(); }

    void checkForUpdates() override
    {
        ++checkCount;
        // Goes up and down within one call, so a caller that looks afterwards finds no check
        // running.
        checking = true;
        date = QDateTime::currentDateTimeUtc();
        checking = false;
    }
};

} // namespace quillory
