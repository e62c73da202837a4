/*
 * Works out whether the desktop is dark and whether it wants less motion, from the settings
 * portal, XSETTINGS and GTK's settings.ini. The portal's values are kept in m_portal, filled by
 * one asynchronous read and then by change signals, while the file is watched and read anew. Both
 * paths end in update(), which computes the two results from everything known at that moment.
 */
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

// The order matters: these are the numbers that the portal sends as color-scheme, 0 to 2.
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
    // Subscribing comes before reading, so that a change between the two is not missed.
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
    // Without this registration the nested map in the reply could not be unpacked.
    qDBusRegisterMetaType<Groups>();
    auto request = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, "ReadAll");
    request << QStringList{appearanceGroup};
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(request), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        // Where no portal answers, m_portal stays as it is and the GTK settings decide.
        if (const QDBusPendingReply<Groups> reply = *call; reply.isValid()) {
            m_portal = reply.value().value(appearanceGroup);
            update();
        }
    });
}

void SystemAppearance::setPortalValue(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The signal comes for other groups of settings too.
    if (group != appearanceGroup)
        return;
    m_portal.insert(key, value.variant());
    update();
}

void SystemAppearance::watchGtkFiles(const QString& gtkFile)
{
    // A file that is replaced drops out of the watch, and one that does not exist yet cannot be watched:
    // until GTK's folder appears, the nearest folder above it that exists stands in for it.
    const auto wantedPaths = [&] {
        QString folder = gtkFolder();
        // Without ~/.config/gtk-3.0 this yields ~/.config. The second condition ends the climb at
        // the root, whose path() is itself.
        while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).path())
            folder = QFileInfo(folder).path();
        QStringList paths{folder};
        if (QFileInfo::exists(gtkFile))
            paths.append(gtkFile);
        return paths;
    };
    // What was made while the watch changed has passed unseen, so look once more.
    for (QStringList wanted = wantedPaths(), previous; wanted != previous; wanted = wantedPaths()) {
        const QStringList watched = m_gtkFiles.files() + m_gtkFiles.directories();
        for (const QString& path : watched) {
            if (!wanted.contains(path))
                m_gtkFiles.removePath(path);
        }
        // A replaced file is missing from `watched`, so it is added again here.
        for (const QString& path : wanted) {
            if (!watched.contains(path))
                m_gtkFiles.addPath(path);
        }
        // If GTK's folder appears during the first pass, the second pass watches it in place of
        // its parent, and the loop ends once the wanted paths stay the same.
        previous = wanted;
    }
}

void SystemAppearance::update()
{
    const QString gtkFile = gtkFolder() + "/settings.ini";
    // Watching starts before the file is read, so that a later change brings another update.
    watchGtkFiles(gtkFile);
    QSettings gtk(gtkFile, QSettings::IniFormat);
    gtk.beginGroup("Settings");
    const QVariantHash xsettings = m_xsettings.values();

    // A running settings daemon wins over the file, which serves only where XSETTINGS lacks the
    // name.
    const QString theme = xsettings.value("Net/ThemeName", gtk.value("gtk-theme-name")).toString();
    // A missing value converts to 0, which is noPreference.
    const uint scheme = m_portal.value("color-scheme").toUInt();
    const bool gtkIsDark = theme.contains("dark", Qt::CaseInsensitive) ||
                           gtk.value("gtk-application-prefer-dark-theme").toBool();
    // The portal's 1 or 2 settles it. With 0, a theme such as Adwaita-dark or GTK's own dark
    // preference makes it dark.
    isDark = scheme == dark || (scheme != light && gtkIsDark);

    const bool animates =
        xsettings.value("Gtk/EnableAnimations", gtk.value("gtk-enable-animations", true)).toBool();
    // Either source is enough to reduce motion; with neither set, animations count as on.
    reducesMotion = m_portal.value("reduced-motion").toUInt() == 1 || !animates;
}

} // namespace quillory
