/*
 * Claims the program's name on the session bus, or calls Activate on the process that already
 * holds it.
 */
#include "Linux/Desktop/SingleInstance.h"

#include "Platform/BundleInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace quillory {

bool SingleInstance::claim()
{
    constexpr int replyLimitMs = 5000;
    const QString name = BundleInfo::identifier;
    // A name such as org.example.App gives the path /org/example/App.
    const QString path = '/' + QString(name).replace('.', '/');

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    // The object is registered before the name, so whoever finds the name also finds something to
    // call.
    bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots);
    if (bus.registerService(name))
        return true;

    // A proper reply makes the result false; an error or a timeout leads to one more try for the
    // name.
    auto activate = QDBusMessage::createMethodCall(name, path, "org.freedesktop.Application", "Activate");
    activate << QVariantMap();
    // A holder that does not answer may have been on its way out.
    return bus.call(activate, QDBus::Block, replyLimitMs).type() != QDBusMessage::ReplyMessage &&
           bus.registerService(name);
}

void SingleInstance::Activate(const QVariantMap&)
{
    if (onReopen)
        onReopen();
}

} // namespace quillory
