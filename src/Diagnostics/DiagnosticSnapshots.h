/*
 * Holds plain values that describe the panel, the hot keys and the displays at one moment, for a
 * DiagnosticEvent to carry as optional parts. The fields are flags, numbers and codes, without
 * free text. Each struct compares by value and lists its fields in jsonFields, where a visitor
 * receives each name with a reference to its field.
 */
#pragma once

#include "Diagnostics/DiagnosticCodes.h"

namespace quillory {

/// The HUD panel and its surroundings.
struct PanelSnapshot {
    bool visible = false;
    bool key = false;
    bool onActiveSpace = false;
    bool appActive = false;
    bool frontmostIsSelf = false;
    bool sourceIsFrontmost = false;
    bool contextChanged = false;
    bool otherWindowOffActiveSpace = false;
    // The braces select the enumerator with the value 0, so the field is never uninitialised.
    DiagnosticCodes::PanelPlacement placement{};
    int screenCount = 0;
    // These three can be empty, which keeps an unanswered question apart from a plain no.
    std::optional<bool> panelOnTargetScreen;
    std::optional<bool> cursorOnTargetScreen;
    std::optional<bool> targetIsMainScreen;

    // The defaulted comparison of DiagnosticEvent relies on this for its optional snapshot.
    bool operator==(const PanelSnapshot&) const = default;

    // A new field needs a line here as well, or it stays out of the JSON without any error. The
    // method is not const, so the visitor gets references through which it could also write.
    void jsonFields(auto& field)
    {
        field("visible", visible);
        field("key", key);
        field("onActiveSpace", onActiveSpace);
        field("appActive", appActive);
        field("frontmostIsSelf", frontmostIsSelf);
        field("sourceIsFrontmost", sourceIsFrontmost);
        field("contextChanged", contextChanged);
        field("otherWindowOffActiveSpace", otherWindowOffActiveSpace);
        field("placement", placement);
        field("screenCount", screenCount);
        field("panelOnTargetScreen", panelOnTargetScreen);
        field("cursorOnTargetScreen", cursorOnTargetScreen);
        field("targetIsMainScreen", targetIsMainScreen);
    }
};

/// The hot-key layer. The "bridge" flags tell whether the system holds the mode's shortcut.
struct HotKeySnapshot {
    bool running = false;
    bool paused = false;
    bool observingSettings = false;
    bool handlerInstalled = false;
    bool commandHandlerAttached = false;
    bool triggerHandlerAttached = false;
    bool frontmostAvailable = false;
    bool activationMatchesFrontmost = false;
    bool frontmostExcluded = false;
    bool secureInput = false;
    // Starts as unassigned, the first Registration value. It is stored apart from the bridge flag
    // of the same mode, so a snapshot can show the two disagreeing.
    DiagnosticCodes::Registration input{};
    DiagnosticCodes::Registration selection{};
    DiagnosticCodes::Registration screenshot{};
    bool bridgeInput = false;
    bool bridgeSelection = false;
    bool bridgeScreenshot = false;

    bool operator==(const HotKeySnapshot&) const = default;

    // The strings are the keys in the report, so renaming one changes the output even if the
    // member keeps its name.
    void jsonFields(auto& field)
    {
        field("running", running);
        field("paused", paused);
        field("observingSettings", observingSettings);
        field("handlerInstalled", handlerInstalled);
        field("commandHandlerAttached", commandHandlerAttached);
        field("triggerHandlerAttached", triggerHandlerAttached);
        field("frontmostAvailable", frontmostAvailable);
        field("activationMatchesFrontmost", activationMatchesFrontmost);
        field("frontmostExcluded", frontmostExcluded);
        field("secureInput", secureInput);
        field("input", input);
        field("selection", selection);
        field("screenshot", screenshot);
        field("bridgeInput", bridgeInput);
        field("bridgeSelection", bridgeSelection);
        field("bridgeScreenshot", bridgeScreenshot);
    }
};

/// What has lately happened to the displays.
struct DisplayContextSnapshot {
    int screenCount = 0;
    // Empty is different from 0 here: 0 would be a count of screens, empty is no count at all.
    std::optional<int> previousScreenCount;
    bool configurationChanged = false;
    // For these four, 0 is a real interval of less than one second or so, while empty means that
    // no interval is given.
    std::optional<int> sinceSleepSeconds;
    std::optional<int> sinceWakeSeconds;
    std::optional<int> sinceScreensWakeSeconds;
    std::optional<int> sinceScreenChangeSeconds;

    bool operator==(const DisplayContextSnapshot&) const = default;

    // The keys of the elapsed times end in Seconds, so a change of unit would have to change both
    // member and key.
    void jsonFields(auto& field)
    {
        field("screenCount", screenCount);
        field("previousScreenCount", previousScreenCount);
        field("configurationChanged", configurationChanged);
        field("sinceSleepSeconds", sinceSleepSeconds);
        field("sinceWakeSeconds", sinceWakeSeconds);
        field("sinceScreensWakeSeconds", sinceScreensWakeSeconds);
        field("sinceScreenChangeSeconds", sinceScreenChangeSeconds);
    }
};

} // namespace quillory
