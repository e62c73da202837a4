#pragma once

#include "Diagnostics/DiagnosticSnapshots.h"
#include "Model/TranslationMode.h"

#include <QDateTime>

namespace quillory {

/// One record of the diagnostics log. Every field is a number, a flag or a code from a closed list, so
/// that no text, key or name can get in. Each document writes the date in a form of its own.
struct DiagnosticEvent : DiagnosticCodes {
    QDateTime date;
    Kind kind{};
    std::optional<TranslationMode> mode;
    std::optional<Provider> provider;
    std::optional<Language> source;
    std::optional<Language> target;
    std::optional<Language> detected;
    std::optional<int> topConfidencePercent;
    std::optional<int> runnerUpConfidencePercent;
    std::optional<int> attempt;
    std::optional<int> latencyMs;
    std::optional<Failure> failure;
    std::optional<bool> isKey;
    std::optional<Phase> phase;
    std::optional<HotKeyAction> hotKeyAction;
    std::optional<HotKeySnapshot> hotKeySnapshot;
    std::optional<qint32> carbonStatus;
    std::optional<bool> isPresented;
    std::optional<PanelAction> panelAction;
    std::optional<PanelSnapshot> panelSnapshot;
    std::optional<DisplayEnvironmentAction> displayEnvironmentAction;
    std::optional<DisplayContextSnapshot> displayContext;

    bool operator==(const DiagnosticEvent&) const = default;

    void jsonFields(auto& field)
    {
        field("kind", kind);
        field("mode", mode);
        field("provider", provider);
        field("source", source);
        field("target", target);
        field("detected", detected);
        field("topConfidencePercent", topConfidencePercent);
        field("runnerUpConfidencePercent", runnerUpConfidencePercent);
        field("attempt", attempt);
        field("latencyMs", latencyMs);
        field("failure", failure);
        field("isKey", isKey);
        field("phase", phase);
        field("hotKeyAction", hotKeyAction);
        field("hotKeySnapshot", hotKeySnapshot);
        field("carbonStatus", carbonStatus);
        field("isPresented", isPresented);
        field("panelAction", panelAction);
        field("panelSnapshot", panelSnapshot);
        field("displayEnvironmentAction", displayEnvironmentAction);
        field("displayContext", displayContext);
    }
};

} // namespace quillory
