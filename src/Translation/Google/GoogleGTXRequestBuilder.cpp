/*
 * Puts a whole translation request into the query of one URL: the languages, the kinds of data
 * wanted and the text. An empty text or a URL that does not parse throws, so a returned request
 * has a valid URL.
 */
#include "Translation/Google/GoogleGTXRequestBuilder.h"

#include "Model/TranslationError.h"
#include "Translation/Google/GoogleLanguageMapper.h"
#include "Translation/SingleWordDetector.h"

namespace quillory {

HTTPRequest GoogleGTXRequestBuilder::buildRequest(const QString& text, const LanguageCode& from,
                                                  const LanguageCode& to, std::optional<bool> isSingleWord)
{
    if (text.isEmpty())
        throw TranslationError::emptyInput();

    // Values are encoded in full: the endpoint would read a bare "+" as a space.
    QByteArray query = "client=gtx";
    query += "&sl=" + QUrl::toPercentEncoding(GoogleLanguageMapper::toGoogleLanguageCode(from));
    query += "&tl=" + QUrl::toPercentEncoding(GoogleLanguageMapper::toGoogleLanguageCode(to));
    query += "&hl=en&dt=t";
    // A given value wins, even if it is false; the detector runs only when none was given.
    if (isSingleWord ? *isSingleWord : SingleWordDetector::isSingleWord(text, from))
        query += "&dt=bd&dt=rm&dt=qc";
    // The text "a+b c" is sent as "a%2Bb%20c".
    query += "&dj=1&ie=UTF-8&oe=UTF-8&q=" + QUrl::toPercentEncoding(text);

    // Strict mode refuses a malformed URL instead of repairing it, which lets the check below
    // catch one.
    const QUrl url =
        QUrl::fromEncoded("https://" + QByteArray(host) + "/translate_a/single?" + query, QUrl::StrictMode);
    if (!url.isValid())
        throw TranslationError::invalidResponse();
    return {.url = url,
            .headers = {{"User-Agent", userAgent},
                        {"Accept", "*/*"},
                        {"Accept-Language", "ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7"}},
            .timeout = 8s};
}

} // namespace quillory
