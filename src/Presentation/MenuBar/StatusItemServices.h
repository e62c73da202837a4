#pragma once

#include "Platform/SecureInputStatus.h"
#include "Platform/Workspace.h"
#include "Presentation/Settings/SettingsSection.h"
#include "Settings/Configuration/ProviderCatalog.h"
#include "Settings/Localization/LanguageStore.h"
#include "System/HotKeys/HotKeyManaging.h"

namespace quillory {

/// What the tray item shows and edits, all of which outlives it, and where its commands go.
struct StatusItemServices {
    SettingsStore& settings;
    const LanguageStore& language;
    HotKeyManaging* hotKeyManager = nullptr;
    ProviderCatalog catalog;
    const SecureInputStatus& secureInput;
    const Workspace& workspace;
    Clock& clock;
    const Observable<bool>& hasTray;

    std::function<void()> onInput;
    /// These two are given the last application other than this one that was frontmost.
    std::function<void(const std::optional<RunningApplication>&)> onSelection;
    std::function<void(const std::optional<RunningApplication>&)> onScreenshot;
    /// No section keeps the window's page.
    std::function<void(std::optional<SettingsSection>)> onSettings;
    std::function<void()> onQuit;
};

} // namespace quillory
