#pragma once

#include "Presentation/Settings/SettingsPage.h"
#include "System/Permissions/PermissionsManaging.h"

namespace quillory {

/// Whether this session lets the program read selections and capture the screen. It only shows the state.
class PermissionsSettingsView : public SettingsPage {
public:
    PermissionsSettingsView(PermissionsManaging& permissions, const LanguageStore& language);

private:
    /// `name` ends the row's string keys and identifiers.
    QWidget* permissionRow(SystemPermission permission, const QString& name, std::function<bool()> isGranted);

    PermissionsManaging& m_permissions;
};

} // namespace quillory
