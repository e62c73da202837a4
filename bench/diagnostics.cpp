/*
 * Measures what it costs to record one panel event when the log already has a history, by running
 * the same lambda first untimed and then timed.
 */
#include "Diagnostics/DiagnosticStore.h"
#include "Figures.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace quillory;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Declared before the store and so destroyed after it.
    const QTemporaryDir folder;
    const SteadyClock clock;
    Preferences preferences;
    DiagnosticStore store(preferences, clock, folder.path());

    const auto record = [&] {
        store.record({.kind = DiagnosticEvent::Kind::panel,
                      .panelAction = DiagnosticEvent::PanelAction::shown,
                      .panelSnapshot = PanelSnapshot{}});
        // The hand-over to the writing thread counts too.
        QCoreApplication::processEvents();
    };
    // Fills the log first, so that the median does not rest on writes into a short one.
    for (int event = 0; event < 300; ++event)
        record();

    Figures figures;
    figures.atMost("diagnostics: one event into a full log", medianMs(2000, record), 0.2, "ms");
    return figures.exitStatus();
}
