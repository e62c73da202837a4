#pragma once

#include "Platform/PlatformCapabilities.h"

namespace quillory {

struct Appearance;
class AppUpdateChecking;
class Clock;
class HotKeyManaging;
class LanguageStore;
class LoginItemService;
class OllamaConfiguration;
class PermissionsManager;
class ProviderConfiguration;
class SettingsStore;

/// What the settings window shows and edits. All of it outlives the window.
struct SettingsServices {
    SettingsStore& settings;
    LanguageStore& language;
    PermissionsManager& permissions;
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
};

} // namespace quillory
