#pragma once

#include "Diagnostics/DiagnosticStore.h"
#include "Presentation/Settings/About/InstallationCheck.h"
#include "Presentation/Settings/SettingsTexts.h"
#include "Support/BackgroundTaskRegistry.h"
#include "Support/TaskSlot.h"

#include <QWidget>

namespace quillory {

/// Switches the diagnostics log on and off, and exports, sends or clears it. It also tells what `check` finds
/// missing from the installation or the system, which explains failures that the log can't.
class DiagnosticSettingsView : public QWidget {
public:
    /// A report is sent among `backgroundTasks`, so that it arrives even if the user moves on.
    DiagnosticSettingsView(DiagnosticStore& store, const LanguageStore& language,
                           BackgroundTaskRegistry& backgroundTasks, const InstallationCheck& check);

private:
    QWidget* installationNotes();
    QWidget* buttons();
    void confirmSubmission();
    void submitReport();
    void exportReport();

    DiagnosticStore& m_store;
    const SettingsTexts m_text;
    BackgroundTaskRegistry& m_backgroundTasks;
    Observable<bool> m_isSending{false};
    /// How the last operation ended; empty before the first.
    Observable<QString> m_statusKey;
    Observable<QList<InstallationFault>> m_installationFaults;
    TaskSlot m_installationCheck;
};

} // namespace quillory
