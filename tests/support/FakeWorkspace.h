/*
 * Models the running applications as an optional frontmost one plus a list of others, and records
 * activations and opened URLs without carrying them out. bringToFront() plays the user's switch
 * and emits the signal, while activate() leaves the frontmost application as it is.
 */
#pragma once

#include "Platform/Workspace.h"
#include "Support/Observable.h"

#include <QList>
#include <QSet>

namespace quillory {

class FakeWorkspace : public Workspace {
public:
    std::optional<RunningApplication> frontmost;
    /// What runs besides the frontmost application.
    QList<RunningApplication> others;
    QSet<qint64> terminated;
    Observable<bool> announces{true};
    QList<RunningApplication> activated;
    QList<QUrl> openedURLs;
    bool opensURLs = true;

    /// This process as an application.
    static RunningApplication current()
    {
        return {QCoreApplication::applicationPid(), "app.quillory.Quillory", "Quillory"};
    }

    /// What happens when the user switches to `application`.
    void bringToFront(const std::optional<RunningApplication>& application)
    {
        // Keeps the former frontmost application among those that runningApplication() can find.
        if (frontmost)
            others << *frontmost;
        // Set before the signal, so a slot that asks for the frontmost application gets the new
        // one.
        frontmost = application;
        Q_EMIT didActivateApplication(application);
    }

    std::optional<RunningApplication> frontmostApplication() const override { return frontmost; }
    bool announcesActivations() const override { return announces(); }

    std::optional<RunningApplication> runningApplication(qint64 processIdentifier) const override
    {
        for (const RunningApplication& application : frontmost ? others + QList{*frontmost} : others) {
            // A terminated process is passed over even while it is still listed, so looking it up
            // gives nothing.
            if (application.processIdentifier == processIdentifier && !isTerminated(application))
                return application;
        }
        return std::nullopt;
    }

    bool isTerminated(const RunningApplication& application) const override
    {
        return terminated.contains(application.processIdentifier);
    }

    void activate(const RunningApplication& application) override { activated << application; }

    bool openURL(const QUrl& url) override
    {
        // Recorded even when `opensURLs` makes the call report failure.
        openedURLs << url;
        return opensURLs;
    }
};

} // namespace quillory
