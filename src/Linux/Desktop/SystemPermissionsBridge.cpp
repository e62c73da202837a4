/*
 * Answers what the session permits and opens a settings program that fits the desktop. Under X11
 * screen capture is always granted, while accessibility depends on the bus; in other sessions both
 * are refused. When the availability of the bus changes, the connection made in the constructor
 * passes that on to onChange.
 */
#include "Linux/Desktop/SystemPermissionsBridge.h"

#include "Linux/Desktop/SessionType.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <array>

namespace quillory {

namespace {

struct SettingsProgram {
    /// As in XDG_CURRENT_DESKTOP.
    const char* desktop;
    const char* accessibilityCommand;
    const char* screenCommand;
};

constexpr std::array<SettingsProgram, 8> settingsPrograms{{
    {"X-Cinnamon", "cinnamon-settings accessibility", "cinnamon-settings privacy"},
    {"Budgie", "budgie-control-center universal-access", "budgie-control-center privacy"},
    {"GNOME", "gnome-control-center universal-access", "gnome-control-center privacy"},
    {"KDE", "systemsettings kcm_access", "systemsettings"},
    {"KDE", "systemsettings5 kcm_access", "systemsettings5"},
    {"XFCE", "xfce4-accessibility-settings", "xfce4-settings-manager"},
    {"MATE", "mate-at-properties", "mate-control-center"},
    {"LXQt", "lxqt-config", "lxqt-config"},
}};

} // namespace

SystemPermissionsBridge::SystemPermissionsBridge(AccessibilityBus& bus) : m_bus(bus)
{
    // m_observer is the context of the connection, which therefore ends with the bridge, and the
    // lambda cannot run on a destroyed one.
    QObject::connect(&bus, &AccessibilityBus::availabilityChanged, &m_observer, [this] {
        if (onChange)
            onChange();
    });
}

bool SystemPermissionsBridge::isAccessibilityTrusted()
{
    if (!isX11Session())
        return false;
    m_bus.refresh();
    return m_bus.isAvailable();
}

bool SystemPermissionsBridge::isScreenCaptureGranted()
{
    return isX11Session();
}

bool SystemPermissionsBridge::openURL(const QUrl& address)
{
    // This desktop's program first; under a bare window manager, whichever is installed.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    // A copy, since the partition reorders it and the table is constant.
    auto candidates = settingsPrograms;
    std::ranges::partition(candidates, [&](const SettingsProgram& program) {
        return desktops.contains(program.desktop, Qt::CaseInsensitive);
    });

    // Any other query gets the screen command.
    const bool isAccessibility = address.query() == "Privacy_Accessibility";
    for (const SettingsProgram& candidate : candidates) {
        const QStringList words =
            QString(isAccessibility ? candidate.accessibilityCommand : candidate.screenCommand).split(' ');
        // The first program found decides: if it does not start, the answer is false and no other
        // is tried.
        if (const QString program = QStandardPaths::findExecutable(words.first()); !program.isEmpty())
            return QProcess::startDetached(program, words.mid(1));
    }
    return false;
}

} // namespace quillory
