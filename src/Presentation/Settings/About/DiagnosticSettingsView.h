#pragma once

#include "Diagnostics/DiagnosticStore.h"
#include "Presentation/Settings/SettingsTexts.h"
#include "Support/BackgroundTaskRegistry.h"

#include <QWidget>

namespace quillory {

/// Switches the diagnostics log on and off, and exports, sends or clears it. It also tells of an incomplete
/// installation, which explains failures that the log can't.
class DiagnosticSettingsView : public QWidget {
public:
    /// A report is sent among `backgroundTasks`, so that it arrives even if the user moves on.
    DiagnosticSettingsView(DiagnosticStore& store, const LanguageStore& language,
                           BackgroundTaskRegistry& backgroundTasks, bool isInstallationComplete);

private:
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
};

} // namespace quillory
