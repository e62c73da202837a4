/*
 * Joins a stored key and a model to the OpenAI API, so that a chat handed to complete() goes out
 * with both.
 */
#pragma once

#include "Translation/LLM/LLMTranslationService.h"
#include "Translation/OpenAI/OpenAIAPI.h"

namespace quillory {

class OpenAITranslationService final : public LLMTranslationService {
public:
    OpenAITranslationService(ProviderAPIKey key, QString model, std::shared_ptr<HTTPTransport> transport)
        : LLMTranslationService(
              {.id = "openai", .displayName = "OpenAI", .iconName = "sparkles", .requiresAPIKey = true})
        , m_key(std::move(key))
        , m_api(std::move(model), std::move(transport))
    {}

private:
    Task<QString> complete(LLMChat chat, std::stop_token stop) override
    {
        // The key is not moved, as later chats need it again; the chat and the stop token belong
        // to this call.
        return m_api.complete(m_key, std::move(chat), 8192, std::move(stop));
    }

    ProviderAPIKey m_key;
    OpenAIAPI m_api;
};

} // namespace quillory
