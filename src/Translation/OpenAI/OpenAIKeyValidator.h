/*
 * Checks an OpenAI key by letting the API try it, and reports the outcome by returning or
 * throwing.
 */
#pragma once

#include "Translation/OpenAI/OpenAIAPI.h"
#include "Translation/ProviderHTTP.h"
#include "Translation/ProviderKeyValidating.h"

namespace quillory {

/// Tries a key with a one-word translation.
class OpenAIKeyValidator final : public ProviderKeyValidating {
public:
    OpenAIKeyValidator(QString model, std::shared_ptr<HTTPTransport> transport)
        : m_api(std::move(model), std::move(transport))
    {}

    Task<> validate(ProviderAPIKey key, ProviderID provider, std::stop_token stop) override
    {
        // Comes first, so that a key meant for another provider is not sent to this one.
        ProviderHTTP::checkProvider(provider, ProviderID::openai);
        co_await m_api.tryKey(std::move(key), 32, stop);
    }

private:
    OpenAIAPI m_api;
};

} // namespace quillory
