#pragma once

#include "Presentation/Settings/SettingsNavigation.h"
#include "Presentation/Settings/SettingsServices.h"
#include "Support/Observation.h"

#include <QTranslator>
#include <QWindow>
#include <memory>

namespace quillory {

class SettingsView;

/// Owns the one settings window. Closing the window only hides it.
class SettingsWindowController {
public:
    explicit SettingsWindowController(SettingsServices services);
    ~SettingsWindowController();

    /// Without a section the window shows the page it was left at.
    void show(std::optional<SettingsSection> section, bool activate);
    void close();
    /// Null until the window has first been shown.
    QWindow* windowHandle() const;

private:
    void refreshSystemState();
    void translateToolkit();

    SettingsServices m_services;
    SettingsNavigation m_navigation;
    std::unique_ptr<SettingsView> m_window;
    /// For what Qt itself shows in the window: the file dialogs and the text fields' menus.
    QTranslator m_toolkitTranslator;
    Observation m_toolkitLanguage;
};

} // namespace quillory
