#pragma once

#include "Settings/Localization/LanguageStore.h"
#include "Settings/SettingsStore.h"
#include "support/ManualClock.h"

namespace quillory {

/// Fresh settings in memory, on a manual clock: the pair is Russian and English, the interface English.
/// Derive a test fixture from it, or make one in a test.
struct SettingsFixture {
    ManualClock clock;
    Preferences preferences;
    SettingsStore settings{preferences, {"ru"}, clock};
    LanguageStore language{settings, {"en"}};

    QList<DiagnosticEvent> events(DiagnosticEvent::Kind kind)
    {
        QList<DiagnosticEvent> events = settings.diagnostics().events();
        events.removeIf([kind](const DiagnosticEvent& event) { return event.kind != kind; });
        return events;
    }
};

} // namespace quillory
