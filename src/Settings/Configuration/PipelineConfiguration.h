#pragma once

#include "Settings/SettingsStore.h"
#include "Translation/TranslationPipelineConfiguration.h"

namespace quillory {

/// The preferences as they are now, for the translation coordinator's configuration provider.
inline TranslationPipelineConfiguration pipelineConfiguration(const SettingsStore& settings)
{
    return {.provider = settings.provider(),
            .myLanguage = settings.myLanguage(),
            .secondLanguage = settings.secondLanguage(),
            .fallsBackToApple = settings.fallsBackToApple(),
            .fallsBackToGoogle = settings.usesGoogleFallback()};
}

} // namespace quillory
