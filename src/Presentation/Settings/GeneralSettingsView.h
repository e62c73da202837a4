#pragma once

#include "Presentation/Settings/SettingsPage.h"
#include "System/LoginItem/LoginItemService.h"

namespace quillory {

/// The interface language, launch at login, the tray icon and the HUD's behaviour.
class GeneralSettingsView : public SettingsPage {
public:
    GeneralSettingsView(SettingsStore& settings, const LanguageStore& language, LoginItemService& loginItem);

private:
    QWidget* launchAtLoginRow(LoginItemService& loginItem);
};

} // namespace quillory
