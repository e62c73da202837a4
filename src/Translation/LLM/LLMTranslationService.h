#pragma once

#include "Translation/LLM/LLMChat.h"
#include "Translation/TranslationService.h"

namespace quillory {

/// A provider that translates by asking a language model. Subclasses differ only in their wire format.
class LLMTranslationService : public TranslationService {
public:
    Task<TranslationResult> translate(QString text, LanguageCode from, LanguageCode to,
                                      std::stop_token stop) final;

protected:
    using TranslationService::TranslationService;

    /// The text of the model's finished answer.
    virtual Task<QString> complete(LLMChat chat, std::stop_token stop) = 0;
};

} // namespace quillory
