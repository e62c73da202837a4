/*
 * Finds interface elements by role and name in the accessibility tree and acts on them over D-Bus.
 * The constructor asks the desktop's session bus for the address of the separate accessibility bus
 * and connects to that. press(), focus() and extents() first let require() repeat a search from
 * the registry's root until the element turns up, then send it one request. All requests but that
 * for the address go through call(), which turns a failure into an invalid QVariant for the caller
 * to judge.
 */
#include "support/ScreenReader.h"

#include "support/Waiting.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace quillory {

namespace {

constexpr auto accessible = "org.a11y.atspi.Accessible";

QString busAddress(const PrivateDesktop& desktop)
{
    return desktop
        .run("dbus-send", {"--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.a11y.Bus.GetAddress"})
        .trimmed();
}

} // namespace

// The home folder in the connection's name keeps readers of different desktops on connections of
// their own.
ScreenReader::ScreenReader(const PrivateDesktop& desktop)
    : m_bus(QDBusConnection::connectToBus(busAddress(desktop), "screen reader " + desktop.home()))
{}

ScreenReader::~ScreenReader()
{
    QDBusConnection::disconnectFromBus(m_bus.name());
}

TestProcess& ScreenReader::listenToTextChanges(PrivateDesktop& desktop) const
{
    // Programs may leave out text events for which nobody has registered, so listening on the bus
    // alone would not do.
    call({"org.a11y.atspi.Registry", "/org/a11y/atspi/registry"}, "org.a11y.atspi.Registry", "RegisterEvent",
         {"object:text-changed"});
    return desktop.start("dbus-monitor",
                         {"--address", busAddress(desktop), "type=signal,member=TextChanged"});
}

void ScreenReader::press(const QString& role, const QString& name) const
{
    // Action 0 is the element's first. A failed call gives an invalid QVariant, whose toBool() is
    // false, so it throws as a refusal does.
    if (!call(require(role, name), "org.a11y.atspi.Action", "DoAction", {0}).toBool())
        throw std::runtime_error("cannot press " + name.toStdString());
}

void ScreenReader::focus(const QString& role, const QString& name) const
{
    if (!call(require(role, name), "org.a11y.atspi.Component", "GrabFocus").toBool())
        throw std::runtime_error("cannot focus " + name.toStdString());
}

QRect ScreenReader::extents(const QString& role, const QString& name) const
{
    constexpr uint screenCoordinates = 0;
    const auto reply =
        call(require(role, name), "org.a11y.atspi.Component", "GetExtents", {screenCoordinates})
            .value<QDBusArgument>();
    int x = 0, y = 0, width = 0, height = 0;
    // The four numbers come as one D-Bus structure, which has to be entered before they can be
    // read.
    reply.beginStructure();
    reply >> x >> y >> width >> height;
    reply.endStructure();
    return {x, y, width, height};
}

ScreenReader::Element ScreenReader::require(const QString& role, const QString& name) const
{
    const Element root{"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
    std::optional<Element> found;
    // Each try walks the tree afresh, as elements may come and go between tries.
    if (!waitUntil([&] { return (found = find(root, role, name, 0)).has_value(); }, 40s))
        throw std::runtime_error(QString("no %1 named “%2” is shown").arg(role, name).toStdString());
    return *found;
}

// Searches depth first and returns the first match, the parent itself before its children. Depth 0
// is the registry's root, 1 an application and 2 its windows.
std::optional<ScreenReader::Element> ScreenReader::find(const Element& parent, const QString& role,
                                                        const QString& name, int depth) const
{
    // The desktop and the applications, the first two levels, have no such state.
    constexpr uint showing = 1U << 25;
    // The state is a list of 32-bit words, and bit 25 lies in the first. An element that is not
    // showing is passed over with all below it. One that no longer answers yields an empty list,
    // reads as 0 and is passed over too.
    if (depth > 1 && !(qdbus_cast<QList<uint>>(call(parent, accessible, "GetState")).value(0) & showing))
        return std::nullopt;
    // Get wraps the property in a variant of its own, hence the second unwrapping. The role is
    // asked for only when the name fits, which saves a call for most elements.
    const QVariant ownName = call(parent, "org.freedesktop.DBus.Properties", "Get", {accessible, "Name"});
    if (ownName.value<QDBusVariant>().variant() == name && call(parent, accessible, "GetRoleName") == role)
        return parent;

    const QVariant reply = call(parent, accessible, "GetChildren");
    if (!reply.isValid())
        return std::nullopt;
    QList<Element> children;
    const auto array = reply.value<QDBusArgument>();
    for (array.beginArray(); !array.atEnd();) {
        QString service;
        QDBusObjectPath path;
        array.beginStructure();
        array >> service >> path;
        array.endStructure();
        // A child is addressed by bus name and path together, because applications have bus names
        // of their own.
        children.append({service, path.path()});
    }
    array.endArray();
    for (const Element& child : std::as_const(children)) {
        if (auto found = find(child, role, name, depth + 1))
            return found;
    }
    return std::nullopt;
}

QVariant ScreenReader::call(const Element& element, const QString& interface, const QString& method,
                            const QVariantList& arguments) const
{
    QDBusMessage request = QDBusMessage::createMethodCall(element.service, element.path, interface, method);
    request.setArguments(arguments);
    // The providers' stand-ins answer on this thread, and a walk of the tree can outlast their clients'
    // patience.
    // QDBus::BlockWithGui would do, but it waits for ever when the reply beats its event loop.
    const QDBusPendingCallWatcher pending(m_bus.asyncCall(request));
    const QDBusMessage reply =
        waitUntil([&] { return pending.isFinished(); }) ? pending.reply() : QDBusMessage();
    // A timeout, an error and a reply without arguments all come out as an invalid QVariant.
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

} // namespace quillory
