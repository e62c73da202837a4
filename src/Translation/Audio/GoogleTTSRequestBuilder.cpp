/*
 * Builds the request that fetches a text as speech, after rejecting what the host can't be asked
 * to speak.
 */
#include "Translation/Audio/GoogleTTSRequestBuilder.h"

#include "Support/Unicode.h"
#include "Translation/Audio/AudioError.h"
#include "Translation/Google/GoogleGTXRequestBuilder.h"
#include "Translation/Google/GoogleLanguageMapper.h"

namespace quillory {

HTTPRequest GoogleTTSRequestBuilder::build(const QString& text, const LanguageCode& language)
{
    // The limit is inclusive: 200 scalars pass, 201 throw.
    if (text.isEmpty() || unicode::scalarCount(text) > textLimit || language.isAutomatic() ||
        language.rawValue.isEmpty())
        throw AudioError::unavailable;

    // Values are encoded in full: the host would read a bare "+" as a space.
    QByteArray address = "https://" + QByteArray(GoogleGTXRequestBuilder::host) + "/translate_tts";
    address += "?client=gtx&ie=UTF-8";
    address += "&tl=" + QUrl::toPercentEncoding(GoogleLanguageMapper::toGoogleLanguageCode(language));
    // The text "1+1 = 2" becomes 1%2B1%20%3D%202. The address is therefore parsed as already
    // encoded; built from decoded text, it would keep the plus sign bare.
    address += "&q=" + QUrl::toPercentEncoding(text);
    return {.url = QUrl::fromEncoded(address),
            .headers = {{"User-Agent", GoogleGTXRequestBuilder::userAgent}},
            .timeout = timeout};
}

} // namespace quillory
