/*
 * Translates through the public web endpoint: the request builder makes the URL, the transport
 * sends it and the response parser reads the body. This class adds the checks around those steps
 * and copies the parsed parts into the result.
 */
#include "Translation/Google/GoogleTranslationService.h"

#include "Support/Unicode.h"
#include "Translation/Google/GoogleGTXRequestBuilder.h"
#include "Translation/Google/GoogleGTXResponseParser.h"
#include "Translation/ProviderHTTP.h"

namespace quillory {

GoogleTranslationService::GoogleTranslationService(std::shared_ptr<HTTPTransport> transport)
    : TranslationService(
          {.id = "google", .displayName = "Google", .iconName = "globe", .isEnabledByDefault = true})
    , m_transport(std::move(transport))
{}

Task<TranslationResult> GoogleTranslationService::translate(QString text, LanguageCode from, LanguageCode to,
                                                            std::stop_token stop)
{
    // Stricter than the builder's own check, which lets a text of spaces through.
    if (unicode::isBlank(text))
        throw TranslationError::emptyInput();

    // No word flag is passed, so the builder decides itself whether to ask for dictionary data.
    const HTTPResponse response =
        co_await m_transport->send(GoogleGTXRequestBuilder::buildRequest(text, from, to), stop);
    // Must come before parsing, or an error page would be reported as a malformed or empty
    // translation.
    ProviderHTTP::checkStatus(response);
    const auto parsed = GoogleGTXResponseParser::parse(response.body);
    co_return TranslationResult{.serviceID = id(),
                                .originalText = text,
                                .translatedText = parsed.translatedText,
                                .detectedSourceLanguage = parsed.detectedSourceLanguage,
                                .targetLanguage = to,
                                .wordDetails = parsed.wordDetails};
}

} // namespace quillory
