/*
 * Runs one exchange with a hosted model: the subclass builds the request, the shared HTTP code
 * sends it and the subclass reads the answer. tryKey() takes the same path as a real translation,
 * so it tests the key together with the chosen model.
 */
#include "Translation/LLM/KeyedLLMAPI.h"

#include "Support/Unicode.h"
#include "Translation/ProviderHTTP.h"

namespace quillory {

Task<QString> KeyedLLMAPI::complete(ProviderAPIKey key, LLMChat chat, int tokenLimit,
                                    std::stop_token stop) const
{
    // A 403 from these services refuses the request, not the key.
    const ProviderHTTP::Rules rules{.keyRejections = {401}};
    const QByteArray body = co_await ProviderHTTP::send(
        request(ProviderHTTP::credential(key), chat, tokenLimit), m_transport, rules, stop);
    co_return answer(body);
}

Task<> KeyedLLMAPI::tryKey(ProviderAPIKey key, int tokenLimit, std::stop_token stop) const
{
    const QString text = co_await complete(std::move(key), LLMChat::trial(), tokenLimit, stop);
    // complete() may return text that is only white space, which does not count as an answer here.
    ProviderHTTP::requireValidReply(!unicode::isBlank(text));
}

} // namespace quillory
