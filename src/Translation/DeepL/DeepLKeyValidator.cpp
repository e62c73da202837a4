/*
 * Tries a DeepL key by requesting its usage and checking that the reply decodes to plausible
 * counts, which are then dropped.
 */
#include "Translation/DeepL/DeepLKeyValidator.h"

#include "Translation/DeepL/DeepLAPI.h"
#include "Translation/ProviderHTTP.h"

namespace quillory {

namespace {

struct Usage {
    qint64 count = 0;
    qint64 limit = 0;

    void jsonFields(auto& field)
    {
        field("character_count", count);
        field("character_limit", limit);
    }
};

} // namespace

Task<> DeepLKeyValidator::validate(ProviderAPIKey key, ProviderID provider, std::stop_token stop)
{
    ProviderHTTP::checkProvider(provider, ProviderID::deepl);
    const auto usage = ProviderHTTP::decodeReply<Usage>(
        co_await DeepLAPI::send(DeepLAPI::request(key, "usage"), m_transport, stop));
    // A used-up quota still passes: 500 characters used of a limit of 500 shows that the key is
    // accepted.
    ProviderHTTP::requireValidReply(usage.count >= 0 && usage.limit >= 0);
}

} // namespace quillory
