/*
 * Chooses source and target from the detected language and the user's two, unless a manual
 * override settles both; swap() reuses that rule with the current target as the detected language.
 */
#include "Translation/TranslationDirectionResolver.h"

namespace quillory {

ResolvedTranslationDirection
TranslationDirectionResolver::resolve(const DetectedLanguageResult& detected, TranslationLanguage myLanguage,
                                      TranslationLanguage secondLanguage,
                                      const std::optional<ResolvedTranslationDirection>& manualOverride)
{
    if (manualOverride)
        return *manualOverride;
    if (!detected)
        return {.source = LanguageCode::automatic(), .target = codeOf(myLanguage), .isUndetermined = true};
    return {*detected, codeOf(*detected == codeOf(myLanguage) ? secondLanguage : myLanguage)};
}

ResolvedTranslationDirection TranslationDirectionResolver::swap(const ResolvedTranslationDirection& current,
                                                                TranslationLanguage myLanguage,
                                                                TranslationLanguage secondLanguage)
{
    // The old source is not kept: with Russian as mine and English second, German to Russian
    // becomes Russian to English.
    return resolve(current.target, myLanguage, secondLanguage);
}

} // namespace quillory
