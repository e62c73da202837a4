#include "Linux/Desktop/SystemAppearance.h"

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quillory {

namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto portalInterface = "org.freedesktop.portal.Settings";
constexpr auto appearanceGroup = "org.freedesktop.appearance";

enum ColorScheme { noPreference, dark, light };

QString gtkFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/gtk-3.0";
}

} // namespace

SystemAppearance::SystemAppearance()
{
    // The slot's parameter types are looked up by name.
    qRegisterMetaType<QDBusVariant>();
    QDBusConnection::sessionBus().connect(portalService, portalPath, portalInterface, "SettingChanged", this,
                                          SLOT(setPortalValue(QString, QString, QDBusVariant)));
    connect(&m_gtkFiles, &QFileSystemWatcher::directoryChanged, this, &SystemAppearance::update);
    connect(&m_gtkFiles, &QFileSystemWatcher::fileChanged, this, &SystemAppearance::update);
    readPortal();
    update();
}

void SystemAppearance::readPortal()
{
    using Groups = QMap<QString, QVariantMap>;
    qDBusRegisterMetaType<Groups>();
    auto request = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, "ReadAll");
    request << QStringList{appearanceGroup};
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        if (const QDBusPendingReply<Groups> reply = *call; reply.isValid()) {
            m_portal = reply.value().value(appearanceGroup);
            update();
        }
    });
}

void SystemAppearance::setPortalValue(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != appearanceGroup)
        return;
    m_portal.insert(key, value.variant());
    update();
}

void SystemAppearance::update()
{
    const QString gtkFile = gtkFolder() + "/settings.ini";
    // A file that is replaced drops out of the watch.
    for (const QString& path : {gtkFolder(), gtkFile}) {
        if (QFileInfo::exists(path))
            m_gtkFiles.addPath(path);
    }
    QSettings gtk(gtkFile, QSettings::IniFormat);
    gtk.beginGroup("Settings");
    const QVariantHash xsettings = m_xsettings.values();

    const QString theme = xsettings.value("Net/ThemeName", gtk.value("gtk-theme-name")).toString();
    const uint scheme = m_portal.value("color-scheme").toUInt();
    const bool gtkIsDark = theme.contains("dark", Qt::CaseInsensitive) ||
                           gtk.value("gtk-application-prefer-dark-theme").toBool();
    isDark = scheme == dark || (scheme != light && gtkIsDark);

    const bool animates =
        xsettings.value("Gtk/EnableAnimations", gtk.value("gtk-enable-animations", true)).toBool();
    reducesMotion = m_portal.value("reduced-motion").toUInt() == 1 || !animates;
}

} // namespace quillory
