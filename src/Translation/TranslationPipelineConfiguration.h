#pragma once

#include "Model/ProviderID.h"
#include "Model/TranslationLanguage.h"

namespace quillory {

/// The preferences that one operation of the pipeline goes by.
struct TranslationPipelineConfiguration {
    ProviderID provider = ProviderID::google;
    TranslationLanguage myLanguage = TranslationLanguage::russian;
    TranslationLanguage secondLanguage = TranslationLanguage::english;
    /// Whether the web endpoint may fall back to the on-device provider.
    bool fallsBackToApple = false;
    /// Whether another provider may fall back to the web endpoint.
    bool fallsBackToGoogle = false;

    bool operator==(const TranslationPipelineConfiguration&) const = default;
};

} // namespace quillory
