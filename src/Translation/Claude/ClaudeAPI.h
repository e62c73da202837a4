/*
 * Supplies the wire format for KeyedLLMAPI, which calls the two private overrides through its own
 * virtual declarations.
 */
#pragma once

#include "Translation/LLM/KeyedLLMAPI.h"

namespace quillory {

/// The Messages API.
class ClaudeAPI final : public KeyedLLMAPI {
public:
    using KeyedLLMAPI::KeyedLLMAPI;

private:
    HTTPRequest request(const QByteArray& credential, const LLMChat& chat, int tokenLimit) const override;
    QString answer(const QByteArray& body) const override;
};

} // namespace quillory
