#include "Linux/Desktop/SecretServiceSearch.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QUuid>
#include <thread>

namespace quillory {

namespace {

using namespace std::chrono_literals;

const QString secretService = "org.freedesktop.secrets";

/// A connection of its own for one search: the bus of the moment, used from a worker thread.
class BusConnection {
public:
    BusConnection()
        : m_name("keyring-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
        , m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name))
    {}
    ~BusConnection() { QDBusConnection::disconnectFromBus(m_name); }

    /// The values of the reply; nothing for an error, or when `stop` comes first.
    std::optional<QVariantList> ask(const QString& path, const QString& interface, const QString& method,
                                    const QVariantList& arguments, const std::stop_token& stop, bool& isLate)
    {
        if (!m_connection.isConnected())
            return std::nullopt;
        QDBusMessage question = QDBusMessage::createMethodCall(secretService, path, interface, method);
        question.setArguments(arguments);
        const QDBusPendingCall pending = m_connection.asyncCall(question);
        // The reply is handled on the bus's own thread; this one has no event loop to wait in.
        while (!pending.isFinished()) {
            if (stop.stop_requested()) {
                isLate = true;
                return std::nullopt;
            }
            std::this_thread::sleep_for(1ms);
        }
        const QDBusMessage reply = pending.reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        return reply.arguments();
    }

private:
    QString m_name;
    QDBusConnection m_connection;
};

QDBusArgument attributesOf(const KeychainQuery& query)
{
    QDBusArgument attributes;
    attributes.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    for (const auto& [name, value] : {std::pair{"service", query.service}, {"account", query.account}}) {
        attributes.beginMapEntry();
        attributes << QString(name) << value;
        attributes.endMapEntry();
    }
    attributes.endMap();
    return attributes;
}

} // namespace

std::optional<KeychainStatus> absenceOfItem(const KeychainQuery& query, const std::stop_token& stop)
{
    bool isLate = false;
    BusConnection bus;
    const auto ask = [&](const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments) {
        return bus.ask(path, interface, method, arguments, stop, isLate);
    };

    const auto found = ask("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "SearchItems",
                           {QVariant::fromValue(attributesOf(query))});
    if (!found || found->size() != 2)
        return isLate ? std::optional(KeychainStatus::notAvailable) : std::nullopt;
    // The unlocked items and the locked ones: either is for libsecret to read or to refuse.
    for (const QVariant& items : *found) {
        if (!qdbus_cast<QList<QDBusObjectPath>>(items).isEmpty())
            return std::nullopt;
    }

    // Some keyrings hide their items while locked, so finding nothing proves nothing then.
    const auto alias =
        ask("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "ReadAlias", {QString("default")});
    if (!alias)
        return isLate ? std::optional(KeychainStatus::notAvailable) : std::nullopt;
    const QString keyring = qdbus_cast<QDBusObjectPath>(alias->constFirst()).path();
    if (keyring == "/")
        return KeychainStatus::itemNotFound;
    const auto locked = ask(keyring, "org.freedesktop.DBus.Properties", "Get",
                            {QString("org.freedesktop.Secret.Collection"), QString("Locked")});
    if (!locked)
        return isLate ? std::optional(KeychainStatus::notAvailable) : std::nullopt;
    const bool isLocked = qdbus_cast<QDBusVariant>(locked->constFirst()).variant().toBool();
    return isLocked ? std::nullopt : std::optional(KeychainStatus::itemNotFound);
}

} // namespace quillory
