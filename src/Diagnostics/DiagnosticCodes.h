/*
 * Defines the closed sets of codes for diagnostic records, with the text name of each code. The
 * conversions in DiagnosticCodes map application values onto the enums, and a caseNames overload
 * for each enum lists its names in declaration order. The two lists are tied together by position
 * alone, so an enumerator and its name must be added, moved or removed together. DiagnosticEvent
 * inherits the struct and so uses the codes unqualified.
 */
#pragma once

#include "Model/HUDPhase.h"
#include "Model/PreferenceChoices.h"
#include "Support/NamedEnum.h"

namespace quillory {

/// The closed lists that a DiagnosticEvent draws on, and the way onto them from the application's types.
/// The conversions drop every payload.
struct DiagnosticCodes {
    // A plain successful translation logs requestStarted, responseReceived and resultPresented. A
    // corrected direction logs the first two twice.
    enum class Kind {
        requestStarted,
        attemptFinished,
        retryScheduled,
        responseReceived,
        resultPresented,
        failed,
        cancelled,
        focusChanged,
        hudStateChanged,
        hotKey,
        commandReceived,
        panelShowRequested,
        panelShowReturned,
        panel,
        displayEnvironment
    };
    // The last entry takes in every identifier that providerCode cannot match.
    enum class Provider { google, apple, deepl, openai, claude, ollama, other };
    // Two enumerators differ from their names below: auto is a C++ keyword, and an identifier
    // cannot hold the hyphen of zh-Hans.
    enum class Language { automatic, ru, en, de, fr, es, it, pt, uk, ja, zhHans, other };
    // The codes before other mirror the cases of TranslationError; those after it come from the
    // remaining cases of HUDFailure.
    enum class Failure {
        emptyInput,
        textTooLong,
        unsupportedLanguage,
        invalidAPIKey,
        offline,
        timeout,
        rateLimited,
        httpStatus,
        invalidResponse,
        emptyResponse,
        unavailableProvider,
        localServerUnavailable,
        localModelMissing,
        // Sits in the middle of the list, at index 13, and its name has to stay at that index too.
        other,
        noSelection,
        noTextRecognized,
        ocrFailed,
        screenCaptureFailed,
        accessibilityDenied,
        screenRecordingDenied,
        protectedSource
    };
    // One code for each alternative that phaseCode matches.
    enum class Phase {
        hidden,
        input,
        screenshotSelection,
        loading,
        result,
        failure,
        manualCopyHelp,
        retracting
    };
    enum class HotKeyAction {
        started,
        stopped,
        paused,
        resumed,
        refreshed,
        applicationActivated,
        heartbeat,
        handlerFailed,
        registrationFailed,
        unregistrationFailed,
        carbonReceived,
        received,
        ignoredNotRunning,
        ignoredPaused,
        ignoredUnregistered,
        dispatched
    };
    // Some names, such as hidden and screenParametersChanged, also occur in other enums here. The
    // enums are scoped, so they do not clash.
    enum class PanelAction {
        showRequested,
        shown,
        focusRequested,
        focusReturned,
        becameKey,
        resignedKey,
        settled,
        activeSpaceChanged,
        screenParametersChanged,
        activeSpaceMoveRequested,
        hidden
    };
    // The first value is the one a value-initialised field gets, so a fresh HotKeySnapshot reads
    // unassigned for its modes.
    enum class Registration { unassigned, registered, excluded, failed };
    enum class DisplayEnvironmentAction {
        monitoringStarted,
        systemWillSleep,
        systemDidWake,
        screensDidSleep,
        screensDidWake,
        screenParametersChanged
    };
    using PanelPlacement = HUDScreenPlacement;

    static Provider providerCode(const QString& serviceID);
    static Language languageCode(const std::optional<LanguageCode>& code);
    static Phase phaseCode(const HUDPhase& phase);
    static Failure failureCode(const TranslationError& error);
    // Falls back on the overload above when the failure wraps a TranslationError.
    static Failure failureCode(const HUDFailure& failure);

    // The struct has no data, but the defaulted comparison of DiagnosticEvent also compares its
    // base and would be deleted without this.
    bool operator==(const DiagnosticCodes&) const = default;
};

// The argument is unnamed because only its type matters: it selects the overload. Kind::hotKey has
// the value 9, and "hotKey" stands at index 9. The array's size is deduced from the literals, so a
// forgotten name shortens the array instead of failing here.
constexpr auto caseNames(DiagnosticCodes::Kind)
{
    return std::array{"requestStarted",    "attemptFinished", "retryScheduled",    "responseReceived",
                      "resultPresented",   "failed",          "cancelled",         "focusChanged",
                      "hudStateChanged",   "hotKey",          "commandReceived",   "panelShowRequested",
                      "panelShowReturned", "panel",           "displayEnvironment"};
}

constexpr auto caseNames(DiagnosticCodes::Provider)
{
    return std::array{"google", "apple", "deepl", "openai", "claude", "ollama", "other"};
}

// These are language codes as the application writes them, so "auto" and "zh-Hans" must keep this
// spelling for a lookup by name to find them.
constexpr auto caseNames(DiagnosticCodes::Language)
{
    return std::array{"auto", "ru", "en", "de", "fr", "es", "it", "pt", "uk", "ja", "zh-Hans", "other"};
}

// Has 21 names for 21 enumerators. Leaving out one in the middle would shift the names of all
// later codes.
constexpr auto caseNames(DiagnosticCodes::Failure)
{
    return std::array{"emptyInput",
                      "textTooLong",
                      "unsupportedLanguage",
                      "invalidAPIKey",
                      "offline",
                      "timeout",
                      "rateLimited",
                      "httpStatus",
                      "invalidResponse",
                      "emptyResponse",
                      "unavailableProvider",
                      "localServerUnavailable",
                      "localModelMissing",
                      "other",
                      "noSelection",
                      "noTextRecognized",
                      "ocrFailed",
                      "screenCaptureFailed",
                      "accessibilityDenied",
                      "screenRecordingDenied",
                      "protectedSource"};
}

constexpr auto caseNames(DiagnosticCodes::Phase)
{
    return std::array{"hidden", "input",   "screenshotSelection", "loading",
                      "result", "failure", "manualCopyHelp",      "retracting"};
}

// Has 16 names for 16 enumerators; a new action goes into both lists at the same place.
constexpr auto caseNames(DiagnosticCodes::HotKeyAction)
{
    return std::array{"started",
                      "stopped",
                      "paused",
                      "resumed",
                      "refreshed",
                      "applicationActivated",
                      "heartbeat",
                      "handlerFailed",
                      "registrationFailed",
                      "unregistrationFailed",
                      "carbonReceived",
                      "received",
                      "ignoredNotRunning",
                      "ignoredPaused",
                      "ignoredUnregistered",
                      "dispatched"};
}

constexpr auto caseNames(DiagnosticCodes::PanelAction)
{
    return std::array{"showRequested",
                      "shown",
                      "focusRequested",
                      "focusReturned",
                      "becameKey",
                      "resignedKey",
                      "settled",
                      "activeSpaceChanged",
                      "screenParametersChanged",
                      "activeSpaceMoveRequested",
                      "hidden"};
}

constexpr auto caseNames(DiagnosticCodes::Registration)
{
    return std::array{"unassigned", "registered", "excluded", "failed"};
}

// The name "screenParametersChanged" is also a PanelAction, so a record is told apart by the field
// that holds it, not by the name alone.
constexpr auto caseNames(DiagnosticCodes::DisplayEnvironmentAction)
{
    return std::array{"monitoringStarted", "systemWillSleep", "systemDidWake",
                      "screensDidSleep",   "screensDidWake",  "screenParametersChanged"};
}

} // namespace quillory
