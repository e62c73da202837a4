/*
 * Turns three outside sources into the display signals that the rest of the program listens to.
 * The constructor hooks up Qt's screen signals, the screen savers on the session bus, the X
 * server's screen saver events and logind's sleep notice. Everything about the screens' sleep
 * meets in setScreensAsleep(), which keeps the one shared flag, while screen layouts are read
 * afresh from Qt on each request.
 */
#include "Linux/X11/SystemDisplaySource.h"

#include "Platform/ScreenCoordinates.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>
#include <xcb/screensaver.h>

namespace quillory {

SystemDisplaySource::SystemDisplaySource()
{
    watchScreens();
    watchScreenSaver();
    // The slot is found by its text, so its name and its bool argument have to match both the
    // header's slot and the signal's signature.
    QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                         "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                         SLOT(setSystemAsleep(bool)));
}

QList<DisplaySnapshot> SystemDisplaySource::screenSnapshots() const
{
    QList<DisplaySnapshot> snapshots;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // With every monitor off, Qt keeps a stand-in.
        if (screen->geometry().isEmpty())
            continue;
        snapshots.append({.id = displayID(*screen),
                          .frame = toDesktopCoordinates(screen->geometry()),
                          .visibleFrame = toDesktopCoordinates(screen->availableGeometry()),
                          .scale = screen->devicePixelRatio()});
    }
    return snapshots;
}

QPointF SystemDisplaySource::cursor() const
{
    return pointerInDesktopCoordinates();
}

void SystemDisplaySource::watchScreens()
{
    m_screenChange.setSingleShot(true);
    connect(&m_screenChange, &QTimer::timeout, this, &DisplaySource::screenParametersChanged);

    // Starting a timer that is already running restarts it, so a geometry change and a change of
    // the available area in the same pass of the event loop end in one signal.
    const auto noteChange = [this] { m_screenChange.start(0); };
    const auto watch = [this, noteChange](const QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, noteChange);
        connect(screen, &QScreen::availableGeometryChanged, this, noteChange);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, noteChange);
    };
    for (const QScreen* screen : QGuiApplication::screens())
        watch(screen);
    // The loop above reaches only the screens present now; one plugged in later gets its
    // connections here.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, noteChange);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, noteChange);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, noteChange);
}

void SystemDisplaySource::watchScreenSaver()
{
    // Each desktop uses one name for service and interface alike. The empty path matches any
    // object, as the paths differ.
    for (const QString desktop : {"freedesktop", "gnome", "xfce", "mate", "cinnamon"}) {
        const QString name = "org." + desktop + ".ScreenSaver";
        QDBusConnection::sessionBus().connect(name, {}, name, "ActiveChanged", this,
                                              SLOT(setScreensAsleep(bool)));
    }

    const auto* extension = m_x.extension(xcb_screensaver_id);
    if (!extension)
        return;
    m_events = m_x.subscribe([this, extension](const xcb_generic_event_t& event) {
        if (eventType(event) == extension->first_event + XCB_SCREENSAVER_NOTIFY)
            setScreensAsleep(eventAs<xcb_screensaver_notify_event_t>(event).state !=
                             XCB_SCREENSAVER_STATE_OFF);
        return true;
    });
    // The server sends these events only to clients that select them, so the subscription is in
    // place first.
    m_x.errorOf(
        xcb_screensaver_select_input_checked(m_x.get(), m_x.root(), XCB_SCREENSAVER_EVENT_NOTIFY_MASK));
}

void SystemDisplaySource::setSystemAsleep(bool isAsleep)
{
    if (isAsleep)
        Q_EMIT systemWillSleep();
    else
        Q_EMIT systemDidWake();
}

// The flag starts as awake, so a first report of waking emits nothing. If the server and then the
// desktop report sleep, the exchange returns false, which differs, and then true, which ends the
// call.
void SystemDisplaySource::setScreensAsleep(bool areAsleep)
{
    // The server and the screen saver may both report the same change.
    if (std::exchange(m_areScreensAsleep, areAsleep) == areAsleep)
        return;
    if (areAsleep)
        Q_EMIT screensDidSleep();
    else
        Q_EMIT screensDidWake();
}

} // namespace quillory
