#pragma once

#include "Model/LanguageCode.h"
#include "Model/RequestID.h"
#include "Model/TranslationMode.h"

#include <chrono>

namespace quillory {

struct TranslationRequest {
    /// The longest text that is translated, in Unicode scalars.
    static constexpr int textLimit = 5000;
    /// The longest that a translation may take, over all its attempts and fallbacks.
    static constexpr std::chrono::seconds timeLimit{30};

    RequestID id;
    TranslationMode mode = TranslationMode::input;
    /// Normalised, not empty and within the limit.
    QString text;
    LanguageCode sourceLanguage;
    LanguageCode targetLanguage;

    bool operator==(const TranslationRequest&) const = default;
};

} // namespace quillory
