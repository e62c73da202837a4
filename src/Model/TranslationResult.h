#pragma once

#include "Model/LanguageCode.h"
#include "Model/WordDetails.h"

#include <QUrl>

namespace quillory {

struct TranslationResult {
    /// The provider that answered, which after a fallback is not the selected one.
    QString serviceID;
    QString originalText;
    QString translatedText;
    std::optional<LanguageCode> detectedSourceLanguage;
    LanguageCode targetLanguage;
    std::optional<WordDetails> wordDetails;
    std::optional<QUrl> audioURL;
    /// 0 from a provider that does not measure it.
    int latencyMs = 0;

    bool operator==(const TranslationResult&) const = default;
};

} // namespace quillory
