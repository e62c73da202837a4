/*
 * Decides whether a text is exactly one word: whitespace within the normalised text, or the lack
 * of any letter, rules it out before the costlier language detection and tokenising are tried.
 */
#include "Translation/SingleWordDetector.h"

#include "Platform/Language/LanguageRecognizer.h"
#include "Platform/Language/WordTokenizer.h"
#include "Support/Unicode.h"

#include <algorithm>

namespace quillory {

bool SingleWordDetector::isSingleWord(const QString& text, const std::optional<LanguageCode>& language)
{
    const QString word = unicode::normalized(text);
    if (std::ranges::any_of(word, [](QChar unit) { return unit.isSpace(); }) ||
        !unicode::containsLetter(word))
        return false;

    // The automatic code names no actual language, so it is treated like an absent one.
    const bool isGiven = language && !language->isAutomatic();
    // A second word settles it.
    return WordTokenizer::words(word, isGiven ? language : LanguageRecognizer::dominantLanguage(word), 2)
               .size() == 1;
}

} // namespace quillory
