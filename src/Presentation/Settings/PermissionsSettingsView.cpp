/*
 * Shows for two system permissions whether they are granted, and leads to the system settings for
 * those that are not. Each row gets one `isGranted` function, which its dot, its state text and
 * its button all ask, so the three cannot disagree. The page grants nothing itself.
 */
#include "Presentation/Settings/PermissionsSettingsView.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Controls/StatusDot.h"
#include "Support/Observation.h"

namespace quillory {

PermissionsSettingsView::PermissionsSettingsView(PermissionsManaging& permissions,
                                                 const LanguageStore& language)
    : SettingsPage(language)
    , m_permissions(permissions)
{
    QWidget* accessibility = permissionRow(SystemPermission::accessibility, "ax",
                                           [this] { return m_permissions.isAccessibilityGranted(); });
    QWidget* screen = permissionRow(SystemPermission::screenRecording, "screen",
                                    [this] { return m_permissions.isScreenRecordingGranted(); });
    fillColumn(this, 24,
               {new SettingsLabel(m_text("settings.permissions.intro"), TextStyle::intro()),
                new SettingsGroup({accessibility, screen})});
}

// For the name `ax` the title's key is `settings.permissions.ax`, the hint's is
// `settings.permissions.ax.hint`, and the button is identified as `permissions.open.ax`.
QWidget* PermissionsSettingsView::permissionRow(SystemPermission permission, const QString& name,
                                                std::function<bool()> isGranted)
{
    const QString key = "settings.permissions." + name;
    const SettingsText title = m_text(key);
    // The function picks the key and not the finished text, so the label follows both the
    // permission and the language.
    const SettingsText state = m_text.varying(
        [isGranted] { return isGranted() ? "settings.permissions.granted" : "settings.permissions.denied"; });

    auto* dot = new StatusDot(6, [isGranted] { return isGranted() ? Ink::green : Ink::orange; });
    auto* status = identified(
        key + ".status", new SettingsLabel(state, {.size = 12.5, .ink = Ink::secondary, .wraps = false}));
    // The colour of the dot says nothing to a screen reader, so the label's spoken name joins
    // title and state. The texts are captured by value because the observation outlasts this call.
    observe(status, [=] { status->setAccessibleName(title() + ": " + state()); });

    auto* open = new SettingsActionButton(m_text("settings.permissions.open"), [this, permission] {
        m_permissions.openSystemSettings(permission);
    });
    // Once the permission is granted the button has no more use and is hidden.
    shownWhile([isGranted] { return !isGranted(); }, identified("permissions.open." + name, open));
    return new SettingsRow(title, m_text(key + ".hint"), row(16, {row(7, {dot, status}), open}));
}

} // namespace quillory
