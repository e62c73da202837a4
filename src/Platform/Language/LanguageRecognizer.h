#pragma once

#include "Model/LanguageCode.h"

#include <QList>
#include <optional>

namespace quillory {

struct LanguageHypothesis {
    LanguageCode language;
    double probability = 0;
};

/// Tells which language a text is in. Stateless, and safe on any thread.
namespace LanguageRecognizer {

/// At most `maximum` languages, the likeliest first; none for a text without letters. With `constraints`
/// only those languages compete.
QList<LanguageHypothesis> hypotheses(const QString& text, int maximum,
                                     const QList<LanguageCode>& constraints = {});

std::optional<LanguageCode> dominantLanguage(const QString& text);

} // namespace LanguageRecognizer

} // namespace quillory
