/*
 * Fills in the two steps that differ by provider: writing the request and reading the answer from
 * the reply's body.
 */
#pragma once

#include "Translation/LLM/KeyedLLMAPI.h"

namespace quillory {

/// The Chat Completions API.
class OpenAIAPI final : public KeyedLLMAPI {
public:
    using KeyedLLMAPI::KeyedLLMAPI;

private:
    HTTPRequest request(const QByteArray& credential, const LLMChat& chat, int tokenLimit) const override;
    QString answer(const QByteArray& body) const override;
};

} // namespace quillory
