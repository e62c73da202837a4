/*
 * Runs gnome-keyring-daemon on a private desktop's session bus and works on it with command-line
 * tools. The constructor returns once the daemon owns its bus name, so the other methods need no
 * wait of their own. The daemon belongs to this object and not to the desktop, which must outlive
 * it.
 */
#include "support/PrivateKeyring.h"

#include <stdexcept>

namespace quillory {

namespace {

// Names and values alternate. store() and lookup() share them, as an entry is found by its
// attributes.
QStringList attributes(const QString& provider)
{
    return {"service", "app.quillory.mac.provider." + provider, "account", "api-key"};
}

} // namespace

// With --unlock the daemon reads the keyring's password from standard input.
PrivateKeyring::PrivateKeyring(PrivateDesktop& desktop)
    : m_desktop(desktop)
    , m_daemon("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"},
               desktop.environment(), "password")
{
    const auto isOnTheBus = [&desktop] {
        return desktop
            .run("dbus-send", {"--print-reply", "--dest=org.freedesktop.DBus", "/",
                               "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"})
            .contains("true");
    };
    if (!pollUntil(isOnTheBus))
        throw std::runtime_error("the keyring did not start: " + m_daemon.errors().toStdString());
}

void PrivateKeyring::store(const QString& provider, const QByteArray& key) const
{
    // secret-tool reads the secret from standard input.
    m_desktop.run("secret-tool", QStringList{"store", "--label=key"} + attributes(provider), key);
}

QByteArray PrivateKeyring::lookup(const QString& provider) const
{
    // Not through run(), which would throw when nothing is found, as secret-tool fails then too.
    // What it writes to standard error tells a real failure from that.
    TestProcess tool("secret-tool", QStringList{"lookup"} + attributes(provider), m_desktop.environment());
    if (!tool.wait() || !tool.errors().isEmpty())
        throw std::runtime_error("secret-tool failed: " + tool.errors().toStdString());
    return tool.output();
}

void PrivateKeyring::lock() const
{
    m_desktop.run("dbus-send", {"--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                                "org.freedesktop.Secret.Service.Lock",
                                "array:objpath:/org/freedesktop/secrets/collection/login"});
}

} // namespace quillory
