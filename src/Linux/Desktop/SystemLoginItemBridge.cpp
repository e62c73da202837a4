/*
 * Keeps the program's autostart entry, a desktop file in the "autostart" folder of the
 * configuration, and reports its state. Nothing is cached: status() reads the file at each call,
 * so it sees what the desktop has changed there. registerItem() and unregisterItem() write and
 * remove that same file, and openSystemSettings() starts a settings program or else opens the
 * folder.
 */
#include "Linux/Desktop/SystemLoginItemBridge.h"

#include "Linux/Desktop/DesktopEntry.h"
#include "Platform/BundleInfo.h"
#include "Support/Files.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace quillory {

namespace {

struct StartupSettings {
    const char* desktop;
    const char* command;
};

constexpr StartupSettings startupSettings[] = {{"XFCE", "xfce4-session-settings"},
                                               {"KDE", "systemsettings kcm_autostart"},
                                               {"KDE", "systemsettings5 kcm_autostart"},
                                               {"X-Cinnamon", "cinnamon-settings startup"},
                                               {"MATE", "mate-session-properties"},
                                               {"LXQt", "lxqt-config-session"},
                                               {"LXDE", "lxsession-edit"},
                                               {"GNOME", "gnome-session-properties"},
                                               {"GNOME", "gnome-tweaks"}};

bool isSwitchedOff(const DesktopEntry& entry)
{
    return entry.value("Hidden") == "true" || entry.value("X-GNOME-Autostart-enabled") == "false" ||
           entry.value("X-MATE-Autostart-enabled") == "false";
}

} // namespace

LoginItemStatus SystemLoginItemBridge::status() const
{
    // An empty path is not absolute either. Without this test, an unknown configuration folder
    // would make folder() "/autostart".
    if (!QDir::isAbsolutePath(m_executable) || !QDir::isAbsolutePath(m_configFolder))
        return LoginItemStatus::notFound;
    const auto entry = DesktopEntry::read(entryPath());
    if (!entry)
        return LoginItemStatus::notRegistered;
    if (isSwitchedOff(*entry))
        return LoginItemStatus::requiresApproval;

    // The desktop passes over an entry whose program has been moved away.
    const QString program = entry->value("TryExec");
    // An entry without TryExec is never stale. The test is on the program that the entry names,
    // not on m_executable.
    const bool isStale = !program.isEmpty() && QStandardPaths::findExecutable(program).isEmpty();
    return isStale ? LoginItemStatus::notRegistered : LoginItemStatus::enabled;
}

bool SystemLoginItemBridge::registerItem()
{
    // The file is written anew without the keys that isSwitchedOff() looks for, so registering
    // also switches on an entry that was off. The empty last item ends the file with a newline.
    const QStringList lines{"[Desktop Entry]",
                            "Type=Application",
                            "Name=Quillory",
                            "Exec=" + DesktopEntry::escapedCommand(m_executable),
                            "TryExec=" + DesktopEntry::escaped(m_executable),
                            QString("Icon=") + BundleInfo::identifier,
                            "Terminal=false",
                            ""};
    return status() != LoginItemStatus::notFound && QDir().mkpath(folder()) &&
           writePrivateFile(entryPath(), lines.join('\n').toUtf8());
}

bool SystemLoginItemBridge::unregisterItem()
{
    // remove() fails on a file that is not there, but then there is nothing left to undo.
    return QFile::remove(entryPath()) || !QFile::exists(entryPath());
}

void SystemLoginItemBridge::openSystemSettings()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    // Rows are tried in order until one starts: under "ubuntu:GNOME", gnome-session-properties and
    // then gnome-tweaks. Commands are split at spaces without a shell, so the table can hold no
    // quoted arguments.
    for (const auto& [desktop, command] : startupSettings) {
        const QStringList words = QString(command).split(' ');
        if (desktops.contains(desktop, Qt::CaseInsensitive) &&
            QProcess::startDetached(words.first(), words.sliced(1)))
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder()));
}

QString SystemLoginItemBridge::entryPath() const
{
    return folder() + '/' + BundleInfo::identifier + ".desktop";
}

} // namespace quillory
