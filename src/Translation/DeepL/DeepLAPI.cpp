/*
 * Builds the authorised base request for a DeepL path and sends it under DeepL's rules for refused
 * keys. The key validator and the translation service both go through these two functions.
 */
#include "Translation/DeepL/DeepLAPI.h"

#include "Translation/ProviderHTTP.h"

namespace quillory {

HTTPRequest DeepLAPI::request(const ProviderAPIKey& key, const QString& path)
{
    const QString host = key.value().endsWith(":fx") ? "api-free.deepl.com" : "api.deepl.com";
    return {.url = QUrl("https://" + host + "/v2/" + path),
            .headers = {{"Authorization", "DeepL-Auth-Key " + ProviderHTTP::credential(key)},
                        {"Content-Type", "application/json"}},
            .timeout = ProviderHTTP::timeout};
}

Task<QByteArray> DeepLAPI::send(HTTPRequest request, std::shared_ptr<HTTPTransport> transport,
                                std::stop_token stop)
{
    // Here a 403 counts as a rejected key as well as a 401, unlike in KeyedLLMAPI.
    return ProviderHTTP::send(std::move(request), std::move(transport), {.keyRejections = {401, 403}},
                              std::move(stop));
}

} // namespace quillory
