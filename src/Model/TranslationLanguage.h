#pragma once

#include "Model/LanguageCode.h"
#include "Support/NamedEnum.h"

namespace quillory {

/// The selectable languages, in the order in which they are listed.
enum class TranslationLanguage {
    russian,
    english,
    german,
    french,
    spanish,
    italian,
    portuguese,
    ukrainian,
    japanese,
    simplifiedChinese,
    arabic,
    danish,
    finnish,
    hebrew,
    hindi,
    indonesian,
    korean,
    malay,
    norwegianBokmal,
    dutch,
    polish,
    swedish,
    thai,
    turkish,
    vietnamese
};

constexpr auto caseNames(TranslationLanguage)
{
    return std::array{"ru", "en", "de", "fr", "es", "it", "pt", "uk", "ja", "zh-Hans", "ar", "da", "fi",
                      "he", "hi", "id", "ko", "ms", "nb", "nl", "pl", "sv", "th",      "tr", "vi"};
}

inline LanguageCode codeOf(TranslationLanguage language)
{
    return {rawValue(language)};
}

/// The language that an identifier such as "pt-BR" or "zh_CN.UTF-8" names, if it is one of ours.
std::optional<TranslationLanguage> languageForLocale(const QString& localeIdentifier);

} // namespace quillory
