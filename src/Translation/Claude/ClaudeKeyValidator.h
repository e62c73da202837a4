/*
 * Checks a Claude key by sending a real request through ClaudeAPI, so a key passes when the trial
 * yields a finished answer that is not blank.
 */
#pragma once

#include "Translation/Claude/ClaudeAPI.h"
#include "Translation/ProviderHTTP.h"
#include "Translation/ProviderKeyValidating.h"

namespace quillory {

/// Tries a key with a one-word translation.
class ClaudeKeyValidator final : public ProviderKeyValidating {
public:
    ClaudeKeyValidator(QString model, std::shared_ptr<HTTPTransport> transport)
        : m_api(std::move(model), std::move(transport))
    {}

    Task<> validate(ProviderAPIKey key, ProviderID provider, std::stop_token stop) override
    {
        // Must come before the key is sent.
        ProviderHTTP::checkProvider(provider, ProviderID::claude);
        co_await m_api.tryKey(std::move(key), 1024, stop);
    }

private:
    ClaudeAPI m_api;
};

} // namespace quillory
