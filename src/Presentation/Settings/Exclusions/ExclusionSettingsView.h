/*
 * Lists the excluded applications and edits them in the settings store, which is also where the
 * rows are read from.
 */
#pragma once

#include "Platform/ApplicationCatalog.h"
#include "Presentation/Settings/Exclusions/ApplicationPickerService.h"
#include "Presentation/Settings/SettingsPage.h"
#include "System/HotKeys/HotKeyManaging.h"

namespace quillory {

/// The applications in which the shortcuts are left to the application.
class ExclusionSettingsView : public SettingsPage {
public:
    // `picker` is not kept as a member, but the link for adding refers to it, so it has to outlive
    // the page like the other arguments.
    ExclusionSettingsView(SettingsStore& settings, const LanguageStore& language,
                          HotKeyManaging& hotKeyManager, ApplicationPickerService& picker,
                          const ApplicationCatalog& installed);

private:
    // Can return fewer rows than there are entries, since equal ones are merged.
    QWidget* applicationRows(const QList<ExcludedApp>& applications);
    QWidget* applicationRow(const ExcludedApp& application, const QList<InstalledApplication>& installed);
    // Does nothing if an equal entry is already listed.
    void add(const ExcludedApp& application);
    void remove(const ExcludedApp& application);

    SettingsStore& m_settings;
    HotKeyManaging& m_hotKeyManager;
    const ApplicationCatalog& m_installed;
};

} // namespace quillory
