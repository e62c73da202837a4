/*
 * Turns a failure into one sentence in the user's language. message() handles the HUD's own
 * failures and passes those of a translation on to translationMessage(); both map each kind to a
 * key of the language store. The result is a plain string, so a caller has to ask again after the
 * language changes.
 */
#include "Presentation/HUD/HUDErrorText.h"

namespace quillory {

namespace {

// A few kinds share keys with other parts of the HUD, such as the offline status, so changing such
// a text changes it there too.
QString translationMessage(const TranslationError& error, const LanguageStore& language)
{
    using Error = TranslationError;
    return error.match(
        [&](const Error::EmptyInput&) { return language.string("hud.error.empty_input"); },
        [&](const Error::TextTooLong& tooLong) {
            // The limit goes in as a number, which leaves its formatting to the language store,
            // unlike the status code below.
            return language.string("hud.error.text_too_long", tooLong.limit);
        },
        [&](const Error::UnsupportedLanguage&) { return language.string("hud.error.unsupported_language"); },
        [&](const Error::InvalidAPIKey&) { return language.string("hud.error.invalid_key"); },
        [&](const Error::Offline&) { return language.string("hud.status.offline"); },
        [&](const Error::Timeout&) { return language.string("hud.error.timeout"); },
        [&](const Error::RateLimited&) { return language.string("hud.error.rate_limit"); },
        // A code is not a quantity: its digits are not grouped.
        [&](const Error::HTTPStatus& status) {
            // A code of 503 is passed as the text "503".
            return language.string("hud.error.http", QString::number(status.code));
        },
        [&](const Error::InvalidResponse&) { return language.string("hud.error.invalid_response"); },
        [&](const Error::EmptyResponse&) { return language.string("hud.error.empty_response"); },
        [&](const Error::UnavailableProvider& unavailable) {
            // The error carries the provider's raw value rather than the enumerator, hence the
            // conversion. Every provider but this one shares the general sentence.
            return language.string(unavailable.provider == rawValue(ProviderID::apple)
                                       ? "hud.error.apple"
                                       : "hud.error.provider_unavailable");
        },
        [&](const Error::LocalServerUnavailable&) { return language.string("hud.error.ollama_server"); },
        [&](const Error::LocalModelMissing&) { return language.string("hud.error.ollama_model"); });
}

} // namespace

QString HUDErrorText::message(const HUDFailure& failure, const LanguageStore& language)
{
    return failure.match(
        [&](const HUDFailure::Translation& translation) {
            return translationMessage(translation.error, language);
        },
        [&](const HUDFailure::NoSelection&) { return language.string("hud.selection.empty"); },
        [&](const HUDFailure::NoTextRecognized&) { return language.string("hud.error.ocr_no_text"); },
        [&](const HUDFailure::OCRFailed&) { return language.string("hud.error.ocr"); },
        [&](const HUDFailure::ScreenCaptureFailed&) { return language.string("hud.error.capture"); },
        [&](const HUDFailure::PermissionRequired& required) {
            // Anything other than accessibility is reported as screen recording, so a further kind
            // of permission would need its own branch here.
            return language.string(required.permission == SystemPermission::accessibility
                                       ? "hud.permission.accessibility"
                                       : "hud.permission.screen_recording");
        },
        [&](const HUDFailure::ProtectedSource&) { return language.string("hud.selection.protected"); });
}

} // namespace quillory
