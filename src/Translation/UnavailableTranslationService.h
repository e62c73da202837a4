#pragma once

#include "Translation/TranslationService.h"

namespace quillory {

/// Stands for the active service while the registry is empty. It is never registered.
class UnavailableTranslationService final : public TranslationService {
public:
    UnavailableTranslationService()
        : TranslationService({.id = "unavailable",
                              .displayName = "Google",
                              .iconName = "character.bubble",
                              .isEnabledByDefault = true})
    {}

    Task<TranslationResult> translate(QString, LanguageCode, LanguageCode, std::stop_token) override
    {
        throw TranslationError::unavailableProvider(displayName());
        co_return {}; // Makes this a coroutine, so that the error travels in the task.
    }
};

} // namespace quillory
