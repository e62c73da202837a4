#include "Platform/Language/LanguageRecognizer.h"

#include <cld2/public/compact_lang_det.h>

namespace quillory {

QList<LanguageHypothesis> LanguageRecognizer::hypotheses(const QString& text, int, const QList<LanguageCode>&)
{
    const QByteArray bytes = text.toUtf8();
    bool isReliable = false;
    const auto language = CLD2::DetectLanguage(bytes.constData(), int(bytes.size()), true, &isReliable);
    if (!isReliable)
        return {};
    return {{{CLD2::LanguageCode(language)}, 1}};
}

std::optional<LanguageCode> LanguageRecognizer::dominantLanguage(const QString& text)
{
    const auto best = hypotheses(text, 1);
    return best.isEmpty() ? std::nullopt : std::optional(best.first().language);
}

} // namespace quillory
