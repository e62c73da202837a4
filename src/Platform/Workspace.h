#pragma once

#include "Platform/RunningApplication.h"

#include <QObject>
#include <QUrl>

namespace quillory {

/// The desktop's other programs. Main thread only.
class Workspace : public QObject {
    Q_OBJECT

public:
    /// The owner of the active window. The HUD and the overlays are not windows in that sense: while one
    /// of them has the keyboard, the application that it was taken from stays frontmost.
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    /// Whether didActivateApplication() tells of every change of the frontmost application, which takes a
    /// window manager that names the active window. Read inside an Observation, it runs that again when this
    /// changes.
    virtual bool announcesActivations() const = 0;
    /// Nothing for a process that has ended or has no window.
    virtual std::optional<RunningApplication> runningApplication(qint64 processIdentifier) const = 0;
    virtual bool isTerminated(const RunningApplication& application) const = 0;
    /// Asks the window manager to raise the application and give it the keyboard, which happens a little
    /// later.
    virtual void activate(const RunningApplication& application) = 0;
    /// Hands the address to the user's browser or mail program.
    virtual bool openURL(const QUrl& url) = 0;

Q_SIGNALS:
    /// Another application has become frontmost; nothing when the bare desktop has.
    void didActivateApplication(const std::optional<quillory::RunningApplication>& application);
    /// The user has gone to another virtual desktop.
    void activeSpaceDidChange();
};

} // namespace quillory
