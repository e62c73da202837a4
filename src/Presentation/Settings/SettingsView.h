#pragma once

#include "Presentation/Settings/Controls/SettingsSurface.h"
#include "Presentation/Settings/Exclusions/SystemApplicationPicker.h"
#include "Presentation/Settings/SettingsNavigation.h"
#include "Presentation/Settings/SettingsServices.h"
#include "Support/BackgroundTaskRegistry.h"

namespace quillory {

class SettingsScrollArea;

/// The settings window: the sidebar, and beside it the selected section's page. Only that page exists.
class SettingsView : public SettingsSurface {
public:
    SettingsView(const SettingsServices& services, SettingsNavigation& navigation);
    ~SettingsView() override;

    std::function<void()> onBecomeKey;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followScreen();
    /// Where the desktop leaves less room than the window's height, takes what it leaves, and the page
    /// scrolls in that.
    void fitToWorkArea();
    QWidget* makePageArea(SettingsSection section);
    QWidget* makePage(SettingsSection section);

    const SettingsServices m_services;
    SystemApplicationPicker m_applicationPicker;
    /// What the user has set going and that leaving its page must not end.
    BackgroundTaskRegistry m_backgroundTasks;
    QWidget* m_content = nullptr;
    SettingsScrollArea* m_pageArea = nullptr;
    QMetaObject::Connection m_screenChange;
    QMetaObject::Connection m_workAreaChange;
};

} // namespace quillory
