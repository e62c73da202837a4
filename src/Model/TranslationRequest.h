#pragma once

#include "Model/LanguageCode.h"
#include "Model/RequestID.h"
#include "Model/TranslationMode.h"

namespace quillory {

struct TranslationRequest {
    /// The longest text that is translated, in Unicode scalars.
    static constexpr int textLimit = 5000;

    RequestID id;
    TranslationMode mode = TranslationMode::input;
    /// Normalised, not empty and within the limit.
    QString text;
    LanguageCode sourceLanguage;
    LanguageCode targetLanguage;

    bool operator==(const TranslationRequest&) const = default;
};

} // namespace quillory
