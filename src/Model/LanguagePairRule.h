#pragma once

#include "Model/TranslationLanguage.h"

#include <QStringList>

namespace quillory {

/// The rule that makes the user's two languages a valid pair.
namespace LanguagePairRule {

struct Pair {
    TranslationLanguage my;
    TranslationLanguage second;

    bool operator==(const Pair&) const = default;
};

/// Two different languages, from what was stored and the system's preferred languages.
Pair normalize(const std::optional<QString>& storedMy, const std::optional<QString>& storedSecond,
               const QStringList& preferredLanguages);
TranslationLanguage defaultSecond(TranslationLanguage my);

} // namespace LanguagePairRule

} // namespace quillory
