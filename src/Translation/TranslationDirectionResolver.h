#pragma once

#include "Model/ResolvedTranslationDirection.h"
#include "Model/TranslationLanguage.h"
#include "Translation/LanguageDetecting.h"

namespace quillory {

namespace TranslationDirectionResolver {

/// My language goes into the second one, and everything else into mine.
ResolvedTranslationDirection resolve(const DetectedLanguageResult& detected, TranslationLanguage myLanguage,
                                     TranslationLanguage secondLanguage,
                                     const std::optional<ResolvedTranslationDirection>& manualOverride = {});

/// The direction for a text in the current target language.
ResolvedTranslationDirection swap(const ResolvedTranslationDirection& current, TranslationLanguage myLanguage,
                                  TranslationLanguage secondLanguage);

} // namespace TranslationDirectionResolver

} // namespace quillory
