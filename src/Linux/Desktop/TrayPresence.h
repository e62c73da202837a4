#pragma once

#include "Linux/X11/XcbConnection.h"
#include "Support/Observable.h"

#include <QDBusServiceWatcher>

namespace quillory {

/// Notices the desktop's first tray, of either protocol. At login it often starts after us.
class TrayPresence final : public QObject {
    Q_OBJECT

public:
    explicit TrayPresence(XcbConnection& x);

    /// Stays true: Qt itself follows a tray that restarts.
    Observable<bool> hasAppeared;

private Q_SLOTS:
    void askWatcher();

private:
    QDBusServiceWatcher m_watcherName;
    XcbConnection::Subscription m_events;
};

} // namespace quillory
