/*
 * Turns stored languages, which may be absent, unknown or equal, into a pair of two different
 * ones.
 */
#include "Model/LanguagePairRule.h"

namespace quillory::LanguagePairRule {

namespace {

TranslationLanguage firstPreferred(const QStringList& identifiers,
                                   std::optional<TranslationLanguage> excluded)
{
    // Takes the earliest preferred locale with a supported language other than the excluded one.
    for (const QString& identifier : identifiers) {
        if (const auto language = languageForLocale(identifier); language && language != excluded)
            return *language;
    }
    return excluded == TranslationLanguage::english ? TranslationLanguage::russian
                                                    : TranslationLanguage::english;
}

} // namespace

Pair normalize(const std::optional<QString>& storedMy, const std::optional<QString>& storedSecond,
               const QStringList& preferredLanguages)
{
    // Read before the first language, so that a guess for that one can avoid it.
    const auto second = fromRawValue<TranslationLanguage>(storedSecond.value_or(QString()));
    const auto my = fromRawValue<TranslationLanguage>(storedMy.value_or(QString()))
                        .value_or(firstPreferred(preferredLanguages, second));
    // A stored second language equal to the first is replaced: English twice becomes English and
    // Russian.
    return {my, second && second != my ? *second : defaultSecond(my)};
}

TranslationLanguage defaultSecond(TranslationLanguage my)
{
    return my == TranslationLanguage::english ? TranslationLanguage::russian : TranslationLanguage::english;
}

} // namespace quillory::LanguagePairRule
