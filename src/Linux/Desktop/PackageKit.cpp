/*
 * Installs a package by name over the system bus in two transactions: the first resolves the name
 * to package IDs, the second installs the first of those. Each transaction is an object that the
 * daemon creates; it is given its hints, then its method, and reports by signals, which a listener
 * gathers until the transaction finishes. A failed call, a failed transaction and a daemon that
 * quits all surface as PackageKitError.
 */
#include "Linux/Desktop/PackageKit.h"

#include "Support/Continuation.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <limits>

namespace quillory {

namespace {

constexpr auto service = "org.freedesktop.PackageKit";
constexpr auto transactionInterface = "org.freedesktop.PackageKit.Transaction";

// The flags are 64 bits wide because the type becomes part of the D-Bus signature; a plain int
// would be sent as another type than the method takes.
constexpr quint64 newestForThisArchitecture = 1 << 16 | 1 << 18;
constexpr quint64 onlyTrusted = 1 << 1;
constexpr uint exitSuccess = 1;

// The arguments are taken by value, since the coroutine may be suspended long after a caller's
// temporaries are gone.
Task<QVariantList> call(QString path, QString interface, QString method, QVariantList arguments,
                        std::stop_token stop)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setInteractiveAuthorizationAllowed(true);
    // No time limit: the answer may wait for the user's password.
    QDBusPendingCallWatcher watcher(
        QDBusConnection::systemBus().asyncCall(message, std::numeric_limits<int>::max()));

    const Continuation<> answered;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, [answered] { answered.resume(); });
    if (!watcher.isFinished())
        co_await answered.wait(stop);
    if (watcher.isError())
        throw PackageKitError{watcher.error().message()};
    co_return watcher.reply().arguments();
}

/// Collects what a transaction reports until it ends.
class TransactionListener : public QObject {
    Q_OBJECT

public:
    explicit TransactionListener(const QString& path)
        : m_daemon(service, QDBusConnection::systemBus(), QDBusServiceWatcher::WatchForUnregistration)
    {
        QDBusConnection bus = QDBusConnection::systemBus();
        // A slot may take fewer arguments than its signal carries; the rest are dropped. The slots
        // are named by text, so a changed parameter type must be changed here too.
        bus.connect(service, path, transactionInterface, "Package", this, SLOT(addPackage(uint, QString)));
        bus.connect(service, path, transactionInterface, "ErrorCode", this, SLOT(noteError(uint, QString)));
        bus.connect(service, path, transactionInterface, "Finished", this, SLOT(finish(uint)));
        // A daemon that quits midway sends no Finished, and without this the wait would end only
        // by `stop`.
        connect(&m_daemon, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { m_packageIDs.fail(PackageKitError{"PackageKit has quit"}); });
    }

    Task<QStringList> packageIDs(std::stop_token stop) const { return m_packageIDs.wait(std::move(stop)); }

private Q_SLOTS:
    void addPackage(uint, const QString& packageID) { m_reported.append(packageID); }
    // The text is only kept here. It is finish() that ends the wait with it, and the message stays
    // empty where no ErrorCode came before.
    void noteError(uint, const QString& details) { m_error = details; }
    void finish(uint exit)
    {
        if (exit == exitSuccess)
            m_packageIDs.resume(m_reported);
        else
            m_packageIDs.fail(PackageKitError{m_error});
    }

private:
    QDBusServiceWatcher m_daemon;
    QStringList m_reported;
    QString m_error;
    Continuation<QStringList> m_packageIDs;
};

/// Runs one method in a transaction of its own, and yields the packages that it reported.
Task<QStringList> transact(QString method, quint64 flags, QStringList packages, std::stop_token stop)
{
    const QVariantList created =
        co_await call("/org/freedesktop/PackageKit", service, "CreateTransaction", {}, stop);
    const QString path = created.value(0).value<QDBusObjectPath>().path();
    // Listening begins before the method is called, because a short transaction could otherwise
    // report its packages and finish unheard.
    const TransactionListener listener(path);

    // Hints have to be set before the method starts. This one tells the daemon that a user is
    // there to be asked for authorisation.
    co_await call(path, transactionInterface, "SetHints", {QStringList{"interactive=true"}}, stop);
    co_await call(path, transactionInterface, method, {flags, packages}, stop);
    co_return co_await listener.packageIDs(stop);
}

} // namespace

Task<> installPackage(QString name, std::stop_token stop)
{
    // Resolving may report several packages, of which the first is taken; none at all is no error
    // to the transaction, so it is made one here.
    const QStringList packageIDs = co_await transact("Resolve", newestForThisArchitecture, {name}, stop);
    if (packageIDs.isEmpty())
        throw PackageKitError{"No source offers " + name};
    co_await transact("InstallPackages", onlyTrusted, {packageIDs.first()}, stop);
}

} // namespace quillory

#include "PackageKit.moc"
