#pragma once

#include "App/CaptureServices.h"
#include "App/SystemServices.h"
#include "App/TranslationServices.h"
#include "App/UpdateServices.h"
#include "Coordination/AppCoordinator.h"
#include "Linux/X11/SystemCarbonHotKeyBridge.h"
#include "Presentation/HUD/HUDLiveContent.h"
#include "Presentation/MenuBar/StatusItemController.h"
#include "Presentation/Settings/SettingsWindowController.h"
#include "Settings/Localization/LanguageStore.h"
#include "Support/BackgroundTaskRegistry.h"
#include "System/HotKeys/HotKeyManager.h"
#include "System/HotKeys/WorkspaceApplicationMonitor.h"
#include "System/LoginItem/LoginItemService.h"

namespace quillory {

/// The composition root: it owns every service for the life of the process, each after those that it needs.
class AppEnvironment {
public:
    AppEnvironment();

    void start();
    /// Safe to repeat.
    void shutdown();
    /// With no section the window keeps its page.
    void openSettings(std::optional<SettingsSection> section = std::nullopt);
    /// A shortcut that is pressed while the process is stopped would freeze the desktop's keyboard.
    void withoutHotKeys(const std::function<void()>& work);

private:
    SettingsServices settingsServices();
    StatusItemServices statusItemServices();

    SystemServices m_system;
    BackgroundTaskRegistry m_backgroundTasks;
    SettingsStore m_settings;
    LanguageStore m_languageStore;
    LoginItemService m_loginItem{m_system.loginItem, m_system.preferences};
    TranslationServices m_translation{m_system, m_settings};
    CaptureServices m_capture{m_system};

    DisplayGeometryController m_displayGeometry{m_system.displays};
    HUDPresentation m_presentation{m_system.clock};
    HUDLiveContent m_hudContent{{m_presentation, m_languageStore, m_system.appearance, m_system.pasteboard},
                                m_displayGeometry,
                                m_system.clock};
    NotchPanelController m_notchPanel{m_displayGeometry, m_settings,          m_system.workspace,
                                      m_system.windows,  m_system.appearance, m_system.clock};
    AppCoordinator m_coordinator;
    Observation m_hudClosings;

    SystemCarbonHotKeyBridge m_hotKeyBridge{m_system.x, &m_settings.diagnostics()};
    WorkspaceApplicationMonitor m_applicationMonitor{m_system.workspace};
    HotKeyManager m_hotKeyManager{m_settings, m_hotKeyBridge,       m_applicationMonitor,
                                  60s,        m_system.secureInput, m_system.clock};
    StatusItemController m_statusItem{statusItemServices()};

    UpdateServices m_updates{m_system.preferences, m_system.clock, m_system.workspace, m_system.appearance,
                             m_languageStore};
    /// Built on first use, so that the shortcuts work before it is.
    std::optional<SettingsWindowController> m_settingsWindow;
};

} // namespace quillory
