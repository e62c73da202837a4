/*
 * Translates one text with DeepL: check the input, map the languages, post the body, then validate
 * the reply and turn it into a TranslationResult. The input and language checks come before the
 * request, so a refused text or language sends nothing. Any failure leaves translate() as an
 * exception; a result is returned only with text that is not blank.
 */
#include "Translation/DeepL/DeepLTranslationService.h"

#include "Support/Unicode.h"
#include "Translation/DeepL/DeepLAPI.h"
#include "Translation/DeepL/DeepLLanguages.h"
#include "Translation/ProviderHTTP.h"

#include <QElapsedTimer>

namespace quillory {

namespace {

struct Translation {
    QString text;
    // Optional, so a translation can stand without a detected language.
    std::optional<QString> detectedSource;

    void jsonFields(auto& field)
    {
        field("text", text);
        field("detected_source_language", detectedSource);
    }
};

struct Reply {
    QList<Translation> translations;

    void jsonFields(auto& field) { field("translations", translations); }
};

} // namespace

DeepLTranslationService::DeepLTranslationService(ProviderAPIKey key, std::shared_ptr<HTTPTransport> transport)
    : TranslationService(
          {.id = "deepl", .displayName = "DeepL", .iconName = "character.bubble", .requiresAPIKey = true})
    , m_key(std::move(key))
    , m_transport(std::move(transport))
{}

Task<TranslationResult> DeepLTranslationService::translate(QString text, LanguageCode from, LanguageCode to,
                                                           std::stop_token stop)
{
    throwIfCancelled(stop);
    ProviderHTTP::checkText(text);
    // DeepL takes a list of texts. One is sent, which is why exactly one translation is expected
    // back.
    QJsonObject body{{"text", QJsonArray{text}}};
    body.insert("source_lang", json::encode(DeepLLanguages::source(from)));
    // Throws for a target that DeepL lacks, as the source mapping above does for a source.
    body.insert("target_lang", DeepLLanguages::target(to));
    const HTTPRequest request = ProviderHTTP::posting(DeepLAPI::request(m_key, "translate"), body);

    // Started after the request is built, so the latency covers sending, waiting and decoding but
    // not the checks above.
    QElapsedTimer latency;
    latency.start();
    const auto reply = ProviderHTTP::decodeReply<Reply>(co_await DeepLAPI::send(request, m_transport, stop));
    // This also guards first() below, which must not be called on an empty list.
    ProviderHTTP::requireValidReply(reply.translations.size() == 1);
    const Translation& translation = reply.translations.first();
    // A well-formed reply with blank text is reported as empty, not as malformed.
    if (unicode::isBlank(translation.text))
        throw TranslationError::emptyResponse();
    co_return TranslationResult{.serviceID = id(),
                                .originalText = text,
                                .translatedText = translation.text,
                                .detectedSourceLanguage =
                                    DeepLLanguages::detected(translation.detectedSource),
                                .targetLanguage = to,
                                .latencyMs = int(latency.elapsed())};
}

} // namespace quillory
