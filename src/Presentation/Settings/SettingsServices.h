#pragma once

#include "Platform/PlatformCapabilities.h"
#include "Presentation/Settings/About/InstallationCheck.h"

#include <functional>

namespace quillory {

struct Appearance;
class ApplicationCatalog;
class AppUpdateChecking;
class Clock;
class HotKeyManaging;
class LanguageStore;
class LoginItemService;
class OllamaConfiguration;
class OnDeviceEngine;
class PermissionsManaging;
class ProviderConfiguration;
class SettingsStore;
class Workspace;

/// What the settings window shows and edits. All of it outlives the window.
struct SettingsServices {
    SettingsStore& settings;
    LanguageStore& language;
    PermissionsManaging& permissions;
    LoginItemService& loginItem;
    HotKeyManaging& hotKeyManager;
    ProviderConfiguration* deepL = nullptr;
    ProviderConfiguration* openAI = nullptr;
    ProviderConfiguration* claude = nullptr;
    OllamaConfiguration* ollama = nullptr;
    AppUpdateChecking& updateChecker;
    Appearance& appearance;
    Clock& clock;
    PlatformCapabilities capabilities;
    /// Opens links.
    Workspace& workspace;
    ApplicationCatalog& applications;
    /// Not used where the capabilities have no on-device translation.
    OnDeviceEngine& onDeviceEngine;
    /// Run only when a page that tells of it is made, since it looks at every installed file.
    InstallationCheck checkInstallation = [](std::stop_token) -> Task<QList<InstallationFault>> {
        co_return {};
    };
};

} // namespace quillory
