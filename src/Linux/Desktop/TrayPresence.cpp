/*
 * Looks for a tray in two ways at once: over D-Bus, where the status notifier watcher is asked
 * whether a host is registered, and over X11, where the owner of a selection is looked up. Both
 * also listen for later arrivals, and either can set the shared flag. The D-Bus signals merely
 * repeat the question, so its answer has one path.
 */
#include "Linux/Desktop/TrayPresence.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace quillory {

namespace {

constexpr auto watcher = "org.kde.StatusNotifierWatcher";
constexpr auto watcherPath = "/StatusNotifierWatcher";

} // namespace

TrayPresence::TrayPresence(XcbConnection& x)
    : m_watcherName(watcher, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration)
{
    connect(&m_watcherName, &QDBusServiceWatcher::serviceRegistered, this, &TrayPresence::askWatcher);
    QDBusConnection::sessionBus().connect({}, watcherPath, watcher, "StatusNotifierHostRegistered", this,
                                          SLOT(askWatcher()));
    // Asked once the signals are connected, so that a host registering in the meantime is not
    // missed.
    askWatcher();

    // An XEmbed tray owns this selection, and announces that to the root window.
    const xcb_atom_t selection = x.screenSelection("_NET_SYSTEM_TRAY_S");
    m_events = x.subscribe([this, selection, manager = x.atom("MANAGER")](const xcb_generic_event_t& event) {
        const auto& message = eventAs<xcb_client_message_event_t>(event);
        // Qt must see the announcement first.
        if (eventType(event) == XCB_CLIENT_MESSAGE && message.type == manager &&
            message.data.data32[1] == selection)
            QMetaObject::invokeMethod(this, [this] { hasAppeared = true; }, Qt::QueuedConnection);
        return false;
    });
    x.selectEvents(x.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    // Looked up after subscribing, for a tray that announced itself before anyone here was
    // listening.
    hasAppeared = x.selectionOwner(selection) != XCB_NONE;
}

void TrayPresence::askWatcher()
{
    auto question =
        QDBusMessage::createMethodCall(watcher, watcherPath, "org.freedesktop.DBus.Properties", "Get");
    question.setArguments({watcher, "IsStatusNotifierHostRegistered"});
    // A mere question must not launch a watcher.
    question.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(question), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        // An error, as when no watcher runs, leaves the flag as it was; serviceRegistered brings
        // the next try.
        if (const QDBusPendingReply<QVariant> answer = *call; answer.isValid() && answer.value().toBool())
            hasAppeared = true;
    });
}

} // namespace quillory
