/*
 * Maintains one named connection to the accessibility bus and lets coroutines wait for it. refresh
 * starts an attempt unless one is running or the connection is up; the attempt looks up the
 * address and connects on a worker, then resumes the waiters and emits the signals. m_isConnecting
 * guards the whole attempt, and m_isAvailable holds its result.
 */
#include "Linux/Desktop/AccessibilityBus.h"

#include "Linux/X11/XcbConnection.h"
#include "Support/Worker.h"
#include "System/TextCapture/AccessibilityBridging.h"

#include <QDBusReply>
#include <QUuid>

namespace quillory {

namespace {

/// The session bus may have to start the service first.
constexpr int launchLimitMs = 3000;

// Tries the environment variable, then the session bus, then a property on the X root window. It
// can block for up to launchLimitMs at the second step alone, so it belongs on a worker.
QString busAddress()
{
    if (const QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS"); !address.isEmpty())
        return address;
    const auto question =
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    const QDBusReply<QString> reply =
        QDBusConnection::sessionBus().call(question, QDBus::Block, launchLimitMs);
    if (reply.isValid())
        return reply;
    const XcbConnection x(XcbConnection::Kind::separate);
    return QString::fromUtf8(x.property(x.root(), "AT_SPI_BUS"));
}

void connectAs(const QString& name)
{
    // Qt returns an existing connection of the same name, even a dead one, so the old one has to
    // go first.
    QDBusConnection::disconnectFromBus(name);
    if (const QString address = busAddress(); !address.isEmpty())
        QDBusConnection::connectToBus(address, name);
}

} // namespace

AccessibilityBus::AccessibilityBus() : m_name(QUuid::createUuid().toString())
{
    refresh();
}

AccessibilityBus::~AccessibilityBus()
{
    // An attempt holds Qt's list of connections while it waits for the bus.
    if (!m_isConnecting)
        QDBusConnection::disconnectFromBus(m_name);
}

void AccessibilityBus::refresh()
{
    if (m_isConnecting || QDBusConnection(m_name).isConnected())
        return;
    m_isConnecting = true;
    m_attempt.start([this](std::stop_token stop) { return attempt(stop); });
}

Task<QDBusConnection> AccessibilityBus::connection(std::stop_token stop)
{
    refresh();
    if (m_isConnecting)
        co_await m_waiters.emplace_back().wait(stop);
    // Holds the result of the attempt just awaited, or of an earlier one if the connection was
    // already up.
    if (!m_isAvailable)
        throw AXError::apiDisabled;
    co_return QDBusConnection(m_name);
}

Task<> AccessibilityBus::attempt(std::stop_token stop)
{
    // The job gets a copy of the name, so it does not touch this object from the worker.
    co_await runOnWorker([name = m_name] { connectAs(name); }, stop);

    const QDBusConnection bus(m_name);
    const bool wasAvailable = std::exchange(m_isAvailable, bus.isConnected());
    for (const Continuation<>& waiter : std::exchange(m_waiters, {}))
        waiter.resume();
    // Whoever hears of a failure asks for a refresh, which must not become an endless chain of attempts.
    if (m_isAvailable != wasAvailable)
        Q_EMIT availabilityChanged();
    m_isConnecting = false;
    // Emitted after every successful attempt, whereas availabilityChanged needs a change. The
    // first success therefore brings only this signal, as m_isAvailable starts out true.
    if (m_isAvailable)
        Q_EMIT connected(bus);
}

} // namespace quillory
