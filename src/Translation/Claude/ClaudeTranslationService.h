/*
 * Binds a key and a model to the shared language-model flow: the base class checks the input and
 * builds the result, while complete() passes the chat on to ClaudeAPI.
 */
#pragma once

#include "Translation/Claude/ClaudeAPI.h"
#include "Translation/LLM/LLMTranslationService.h"

namespace quillory {

class ClaudeTranslationService final : public LLMTranslationService {
public:
    ClaudeTranslationService(ProviderAPIKey key, QString model, std::shared_ptr<HTTPTransport> transport)
        : LLMTranslationService(
              {.id = "claude", .displayName = "Claude", .iconName = "sparkles", .requiresAPIKey = true})
        , m_key(std::move(key))
        , m_api(std::move(model), std::move(transport))
    {}

private:
    Task<QString> complete(LLMChat chat, std::stop_token stop) override
    {
        // The key is copied, as later calls need it again. The task works on m_api, so the service
        // must outlive it.
        return m_api.complete(m_key, std::move(chat), 8192, std::move(stop));
    }

    ProviderAPIKey m_key;
    ClaudeAPI m_api;
};

} // namespace quillory
