/*
 * Takes the name of the Secret Service on a private bus and receives the calls to it through one
 * virtual object. Searches are counted and then either answered or kept in m_waitingSearches until
 * answerSearches() is called; other calls are merely counted. Since calls may come on another
 * thread, the mutex guards the flag and the list together, while the counters are atomic and can
 * be read without it.
 */
#include "support/SecretServiceStandIn.h"

#include <QDBusObjectPath>
#include <QUuid>
#include <stdexcept>

namespace quillory {

namespace {

const QString service = "org.freedesktop.secrets";
const QString root = "/org/freedesktop/secrets";

} // namespace

SecretServiceStandIn::SecretServiceStandIn(const PrivateDesktop& desktop)
    : m_name("secret-service-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_connection(
          QDBusConnection::connectToBus(desktop.environment().value("DBUS_SESSION_BUS_ADDRESS"), m_name))
{
    // The object comes before the name, so a client that sees the name appear already finds
    // something behind it. SubPath brings in calls to the paths below the root as well.
    if (!m_connection.registerVirtualObject(root, this, QDBusConnection::SubPath) ||
        !m_connection.registerService(service))
        throw std::runtime_error("cannot stand in for the Secret Service: " +
                                 m_connection.lastError().message().toStdString());
}

SecretServiceStandIn::~SecretServiceStandIn()
{
    m_connection.unregisterService(service);
    m_connection.unregisterObject(root, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(m_name);
}

void SecretServiceStandIn::answerSearches()
{
    // Without the lock, a search could see the old flag and join the list just after it was
    // emptied, and then wait for ever.
    const std::scoped_lock lock(m_mutex);
    m_answersSearches = true;
    for (const QDBusMessage& search : std::exchange(m_waitingSearches, {}))
        answer(search);
}

bool SecretServiceStandIn::handleMessage(const QDBusMessage& message, const QDBusConnection&)
{
    if (message.member() != "SearchItems") {
        ++m_unansweredCalls;
        // True claims the call as handled, so Qt sends no error reply of its own and the caller is
        // left waiting.
        return true;
    }
    const std::scoped_lock lock(m_mutex);
    ++m_searches;
    if (m_answersSearches)
        answer(message);
    else
        m_waitingSearches.append(message);
    return true;
}

void SecretServiceStandIn::answer(const QDBusMessage& search)
{
    // SearchItems returns two lists, unlocked and locked items. Here one item is unlocked and none
    // is locked.
    const QList<QDBusObjectPath> unlocked{QDBusObjectPath(root + "/collection/login/1")};
    m_connection.send(
        search.createReply({QVariant::fromValue(unlocked), QVariant::fromValue(QList<QDBusObjectPath>())}));
}

} // namespace quillory
