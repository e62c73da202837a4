/*
 * Finds the focused control of a process and reads its role and selection through blocking D-Bus
 * calls. The search narrows step by step: the process's applications, the control last known to
 * have focus, the windows, then a Collection query or, failing that, a walk through the tree.
 * Everything goes through call, which charges one shared deadline, throws when time or the bus is
 * gone, and turns other errors into an empty list. Callers read such a list with value(0), so a
 * missing answer becomes 0 or an empty value.
 */
#include "Linux/Desktop/AtSpiQuery.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <algorithm>

namespace quillory {

namespace {

const QString accessible = "org.a11y.atspi.Accessible";
const QString textInterface = "org.a11y.atspi.Text";
const AXElement desktop{.service = "org.a11y.atspi.Registry", .path = "/org/a11y/atspi/accessible/root"};
const AXElement busDaemon{.service = "org.freedesktop.DBus", .path = "/org/freedesktop/DBus"};

constexpr quint32 stateActive = 1U << 1;
constexpr quint32 stateFocused = 1U << 12;
constexpr quint32 stateShowing = 1U << 25;
constexpr quint32 stateManagesDescendants = 1U << 31;
constexpr uint rolePasswordText = 40;
constexpr uint roleTerminal = 60;

/// More children than this make a list or a table, which the program would have to build cell by cell.
constexpr int mostChildren = 200;
// Each range costs two calls, so selectedText makes at most 128 besides the one for the count.
constexpr int mostRanges = 64;

QList<AXElement> elementsIn(const QVariant& value)
{
    QList<AXElement> elements;
    const auto list = value.value<QDBusArgument>();
    // Reading an argument of another shape would go wrong. A missing reply has a different
    // signature too and ends here as an empty list.
    if (list.currentSignature() != "a(so)")
        return elements;
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        elements << AXElement{.service = service, .path = path.path()};
    }
    list.endArray();
    return elements;
}

/// The arguments of Collection.GetMatches for "the first descendant that has the focus".
QVariantList firstFocusedRule()
{
    constexpr int matchAll = 1;
    constexpr uint inDocumentOrder = 1;
    QDBusArgument rule;
    rule.beginStructure();
    // The state set travels as two 32-bit words with the low bits first, so bit 12 gives {4096,
    // 0}.
    rule << QList<int>{stateFocused, 0} << matchAll;
    // No condition on attributes, roles or interfaces, and not inverted.
    rule.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    // The map stays empty, but its types had to be named above because they are part of the
    // signature.
    rule.endMap();
    rule << matchAll << QList<int>{0, 0, 0, 0} << matchAll << QStringList() << matchAll << false;
    rule.endStructure();
    // Asks for a single match, as searchWindow uses just the first.
    return {QVariant::fromValue(rule), inDocumentOrder, 1, true};
}

} // namespace

// The time starts running here, not at the first question, and is shared by everything asked
// through this object.
AtSpiQuery::AtSpiQuery(const QDBusConnection& bus, Duration limit) : m_bus(bus), m_deadline(limit) {}

AXElement AtSpiQuery::focusedElement(qint64 processIdentifier, const LastFocused& lastFocused) const
{
    // Only the bus is asked whose each name is, so another program being frozen costs nothing.
    for (const AXElement& application : children(desktop)) {
        if (processOf(application.service) != processIdentifier)
            continue;
        // A process may appear as several applications, so one without a focused control does not
        // end the search.
        if (const auto element = focusedElementOf(application, lastFocused.value(application.service)))
            return {processIdentifier, element->service, element->path};
    }
    return {.processIdentifier = processIdentifier};
}

std::optional<AXElement> AtSpiQuery::focusedElementOf(const AXElement& application,
                                                      const QString& lastFocusedPath) const
{
    AXElement last{.service = application.service, .path = lastFocusedPath};
    // With no known path there is nothing to ask, and 0 makes both later tests on lastStates fail.
    const quint32 lastStates = last.path.isEmpty() ? 0 : states(last);
    if (lastStates & stateFocused)
        return last;

    const QList<AXElement> windows = children(application);
    for (const AXElement& window : windows) {
        // A lone window is searched without asking whether it is active. With several, inactive
        // ones are skipped, which also saves searching them.
        if (windows.size() > 1 && !(states(window) & stateActive))
            continue;
        if (auto found = searchWindow(window))
            return found;
    }
    // While our shortcut is held down its grab has the keyboard, and a toolkit may say that nothing is
    // focused.
    return lastStates & stateShowing ? std::optional(last) : std::nullopt;
}

std::optional<AXElement> AtSpiQuery::searchWindow(const AXElement& window) const
{
    const QVariantList reply = call(window, "org.a11y.atspi.Collection", "GetMatches", firstFocusedRule());
    // No reply values means that the query failed, so the tree is walked instead. An empty list of
    // matches is a real answer and is taken as "nothing focused".
    if (reply.isEmpty())
        return walk(window);
    const QList<AXElement> matches = elementsIn(reply.first());
    return matches.isEmpty() ? std::nullopt : std::optional(matches.first());
}

std::optional<AXElement> AtSpiQuery::walk(const AXElement& window) const
{
    QList<AXElement> pending = children(window);
    while (!pending.isEmpty()) {
        // Taking from the front while children are appended at the end visits the tree level by
        // level. The window itself is not tested.
        AXElement element = pending.takeFirst();
        const quint32 state = states(element);
        if (state & stateFocused)
            return element;
        // Skips what lies below hidden elements and below containers that manage their own
        // descendants.
        if (!(state & stateShowing) || (state & stateManagesDescendants))
            continue;
        // The count is asked first, because GetChildren would already make the program build them.
        // An element with 200 children is entered, one with 201 is not, and a missing count reads
        // as 0.
        const QVariant count =
            call(element, "org.freedesktop.DBus.Properties", "Get", {accessible, "ChildCount"}).value(0);
        if (const int number = count.value<QDBusVariant>().variant().toInt();
            number > 0 && number <= mostChildren)
            pending += children(element);
    }
    return std::nullopt;
}

AXRole AtSpiQuery::role(const AXElement& element) const
{
    switch (call(element, accessible, "GetRole").value(0).toUInt()) {
    case rolePasswordText:
        return AXRole::secureTextField;
    case roleTerminal:
        return AXRole::terminal;
    default:
        return AXRole::other;
    }
}

std::optional<QString> AtSpiQuery::selectedText(const AXElement& element) const
{
    const QVariantList count = call(element, textInterface, "GetNSelections");
    // A control without this method gives nothing, whereas one with zero selections gives an empty
    // string.
    if (count.isEmpty())
        return std::nullopt;

    QStringList pieces;
    for (int index = 0; index < std::min(count.first().toInt(), mostRanges); ++index) {
        const QVariantList range = call(element, textInterface, "GetSelection", {index});
        // The ends may arrive reversed: 9 and 4 are read as 4 to 9. A braced list makes
        // std::minmax return values, not references to the temporaries. A failed call gives 0 and
        // 0, which the next test skips.
        const auto [start, end] = std::minmax({range.value(0).toInt(), range.value(1).toInt()});
        if (start >= 0 && start < end)
            pieces << call(element, textInterface, "GetText", {start, end}).value(0).toString();
    }
    // A web page stands for each of its paragraphs and links with one such character.
    const QString text = pieces.join('\n');
    return text.contains(QChar::ObjectReplacementCharacter) ? std::nullopt : std::optional(text);
}

qint64 AtSpiQuery::processOf(const QString& service) const
{
    return call(busDaemon, busDaemon.service, "GetConnectionUnixProcessID", {service}).value(0).toUInt();
}

QList<AXElement> AtSpiQuery::children(const AXElement& element) const
{
    return elementsIn(call(element, accessible, "GetChildren").value(0));
}

quint32 AtSpiQuery::states(const AXElement& element) const
{
    // Returns the first word only, which covers the four state bits used here. A control that is
    // gone yields 0, thus neither focused nor showing.
    return qdbus_cast<QList<uint>>(call(element, accessible, "GetState").value(0)).value(0);
}

QVariantList AtSpiQuery::call(const AXElement& element, const QString& interface, const QString& method,
                              const QVariantList& arguments) const
{
    if (m_deadline.hasExpired())
        throw AXError::cannotComplete;
    QDBusMessage message = QDBusMessage::createMethodCall(element.service, element.path, interface, method);
    message.setArguments(arguments);
    // Each call may use up whatever time is left. The deadline can pass after the check above,
    // hence the minimum of 1 ms.
    const QDBusMessage reply =
        m_bus.call(message, QDBus::Block, std::max(int(m_deadline.remainingTime()), 1));
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply.arguments();
    // A program that does not answer ends the whole query, rather than passing for a control that
    // lacks the method.
    if (QDBusError(reply).type() == QDBusError::NoReply)
        throw AXError::cannotComplete;
    if (!m_bus.isConnected())
        throw AXError::apiDisabled;
    return {};
}

} // namespace quillory
