/*
 * Reduces the application's values to diagnostic codes, keeping which case a value is and dropping
 * what it carries. Provider and language strings are looked up by name and fall back to other,
 * while phases and errors are matched case by case. A HUD failure that wraps a translation error
 * is passed to the overload for that error. The functions keep no state.
 */
#include "Diagnostics/DiagnosticCodes.h"

namespace quillory {

DiagnosticCodes::Provider DiagnosticCodes::providerCode(const QString& serviceID)
{
    // An identifier outside the list becomes other, so its own text does not reach the log:
    // "deepl" stays deepl, "my-server" becomes other.
    return fromRawValue<Provider>(serviceID).value_or(Provider::other);
}

DiagnosticCodes::Language DiagnosticCodes::languageCode(const std::optional<LanguageCode>& code)
{
    // A missing code and an unlisted one, such as "ko", both give other, so the log cannot tell
    // them apart. Missing does not mean automatic.
    return code ? fromRawValue<Language>(code->rawValue).value_or(Language::other) : Language::other;
}

DiagnosticCodes::Phase DiagnosticCodes::phaseCode(const HUDPhase& phase)
{
    // A new phase needs a lambda here, an enumerator in Phase and a name at the same position in
    // caseNames.
    return phase.match([](const HUDPhase::Hidden&) { return Phase::hidden; },
                       [](const HUDPhase::Input&) { return Phase::input; },
                       [](const HUDPhase::ScreenshotSelection&) { return Phase::screenshotSelection; },
                       [](const HUDPhase::Loading&) { return Phase::loading; },
                       [](const HUDPhase::Result&) { return Phase::result; },
                       [](const HUDPhase::Failure&) { return Phase::failure; },
                       [](const HUDPhase::ManualCopyHelp&) { return Phase::manualCopyHelp; },
                       [](const HUDPhase::Retracting&) { return Phase::retracting; });
}

DiagnosticCodes::Failure DiagnosticCodes::failureCode(const TranslationError& error)
{
    using Error = TranslationError;
    // Failure::other has no lambda here: it is for exceptions that are not a TranslationError, and
    // performTranslation passes it directly.
    return error.match([](const Error::EmptyInput&) { return Failure::emptyInput; },
                       [](const Error::TextTooLong&) { return Failure::textTooLong; },
                       [](const Error::UnsupportedLanguage&) { return Failure::unsupportedLanguage; },
                       [](const Error::InvalidAPIKey&) { return Failure::invalidAPIKey; },
                       [](const Error::Offline&) { return Failure::offline; },
                       [](const Error::Timeout&) { return Failure::timeout; },
                       [](const Error::RateLimited&) { return Failure::rateLimited; },
                       [](const Error::HTTPStatus&) { return Failure::httpStatus; },
                       [](const Error::InvalidResponse&) { return Failure::invalidResponse; },
                       [](const Error::EmptyResponse&) { return Failure::emptyResponse; },
                       [](const Error::UnavailableProvider&) { return Failure::unavailableProvider; },
                       [](const Error::LocalServerUnavailable&) { return Failure::localServerUnavailable; },
                       [](const Error::LocalModelMissing&) { return Failure::localModelMissing; });
}

DiagnosticCodes::Failure DiagnosticCodes::failureCode(const HUDFailure& failure)
{
    // A wrapped EmptyInput comes out as emptyInput, whereas NoSelection has a code of its own.
    return failure.match(
        [](const HUDFailure::Translation& translation) { return failureCode(translation.error); },
        [](const HUDFailure::NoSelection&) { return Failure::noSelection; },
        [](const HUDFailure::NoTextRecognized&) { return Failure::noTextRecognized; },
        [](const HUDFailure::OCRFailed&) { return Failure::ocrFailed; },
        [](const HUDFailure::ScreenCaptureFailed&) { return Failure::screenCaptureFailed; },
        [](const HUDFailure::PermissionRequired& required) {
            // Whatever is not accessibility counts as screen recording, so a third permission
            // would need its own branch.
            return required.permission == SystemPermission::accessibility ? Failure::accessibilityDenied
                                                                          : Failure::screenRecordingDenied;
        },
        [](const HUDFailure::ProtectedSource&) { return Failure::protectedSource; });
}

} // namespace quillory
