#pragma once

#include "Linux/X11/XcbConnection.h"
#include "Presentation/Display/DisplaySource.h"

#include <QTimer>

namespace quillory {

/// Qt's screens; sleep and wake from logind; the screens' sleep from the X server and the desktop's screen
/// saver. X11 knows nothing of camera housings, so no screen here has a notch.
class SystemDisplaySource final : public DisplaySource {
    Q_OBJECT

public:
    SystemDisplaySource();

    QList<DisplaySnapshot> screenSnapshots() const override;
    QPointF cursor() const override;

private Q_SLOTS:
    void setSystemAsleep(bool isAsleep);
    void setScreensAsleep(bool areAsleep);

private:
    void watchScreens();
    void watchScreenSaver();

    /// One change of the configuration reaches Qt in several steps; this reports it once.
    QTimer m_screenChange;
    bool m_areScreensAsleep = false;
    XcbConnection m_x{XcbConnection::Kind::separate};
    XcbConnection::Subscription m_events;
};

} // namespace quillory
