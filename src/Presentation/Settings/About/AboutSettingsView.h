/*
 * Declares a settings page whose private helpers build a header and an updates row, and yield the
 * row's hint as text and its action as a text key.
 */
#pragma once

#include "Platform/Workspace.h"
#include "Presentation/Settings/About/InstallationCheck.h"
#include "Presentation/Settings/SettingsPage.h"
#include "Support/BackgroundTaskRegistry.h"
#include "System/Updates/AppUpdateChecking.h"

namespace quillory {

/// The version, the product's links, updates, diagnostics and the reset of all settings.
class AboutSettingsView : public SettingsPage {
public:
    AboutSettingsView(SettingsStore& settings, const LanguageStore& language,
                      AppUpdateChecking& updateChecker, Workspace& workspace,
                      BackgroundTaskRegistry& backgroundTasks, const InstallationCheck& checkInstallation);

private:
    QWidget* header();
    QWidget* updatesRow();
    QString updatesHint() const;
    QString updatesActionKey() const;

    // Held by reference, so the checker has to outlive the page.
    AppUpdateChecking& m_updateChecker;
};

} // namespace quillory
