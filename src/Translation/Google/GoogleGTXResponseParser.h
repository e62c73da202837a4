#pragma once

#include "Model/LanguageCode.h"
#include "Model/WordDetails.h"

#include <QByteArray>

namespace quillory {

namespace GoogleGTXResponseParser {

struct ParsedResult {
    /// Never empty.
    QString translatedText;
    std::optional<LanguageCode> detectedSourceLanguage;
    std::optional<WordDetails> wordDetails;

    bool operator==(const ParsedResult&) const = default;
};

/// Throws TranslationError: emptyResponse or invalidResponse. Bad dictionary data is only left out.
ParsedResult parse(const QByteArray& data);

/// The English name of a part of speech that is labelled in English or Russian, in lower case.
QString normalizePOS(const QString& label);

} // namespace GoogleGTXResponseParser

} // namespace quillory
