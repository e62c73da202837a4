/*
 * Maps app codes to DeepL's for a request and DeepL's detected code back for the result. Sources
 * and targets follow different rules: "zh-Hant" is accepted as a source but refused as a target.
 */
#include "Translation/DeepL/DeepLLanguages.h"

#include "Model/TranslationError.h"
#include "Model/TranslationLanguage.h"

#include <QHash>
#include <QStringList>

namespace quillory {

namespace {

// The comparison is case-sensitive, so callers pass the code in lower case.
bool isSource(const QString& code)
{
    static const QStringList sources = QString("ar bg cs da de el en es et fi fr he hu id it ja ko lt lv nb "
                                               "nl pl pt ro ru sk sl sv th tr uk vi zh")
                                           .split(' ');
    return sources.contains(code);
}

} // namespace

std::optional<QString> DeepLLanguages::source(const LanguageCode& code)
{
    if (code.isAutomatic())
        return std::nullopt;
    // Both scripts share one source code; they are handled here because the list below holds just
    // the bare "zh".
    if (code.rawValue == "zh-Hans" || code.rawValue == "zh-Hant")
        return "ZH";
    if (!isSource(code.rawValue))
        throw TranslationError::unsupportedLanguage(code);
    return code.rawValue.toUpper();
}

QString DeepLLanguages::target(const LanguageCode& code)
{
    static const QHash<QString, QString> variants{{"en", "EN-US"}, {"pt", "PT-PT"}, {"zh-Hans", "ZH-HANS"}};
    const QString& name = code.rawValue;
    // The language must be selectable in the app and also known to DeepL.
    if (!fromRawValue<TranslationLanguage>(name) || !(isSource(name) || variants.contains(name)))
        throw TranslationError::unsupportedLanguage(code);
    // "en" becomes "EN-US", while "de" has no variant and falls back to "DE".
    return variants.value(name, name.toUpper());
}

std::optional<LanguageCode> DeepLLanguages::detected(const std::optional<QString>& deepLCode)
{
    static const QHash<QString, QString> variants{
        {"zh", "zh-Hans"}, {"zh-hans", "zh-Hans"}, {"zh-hant", "zh-Hant"}, {"en-us", "en"},
        {"en-gb", "en"},   {"pt-pt", "pt"},        {"pt-br", "pt"},
    };
    const QString name = deepLCode.value_or("").toLower();
    // An unknown or missing code gives nothing instead of throwing, so it does not cost the caller
    // a finished translation.
    if (!variants.contains(name) && !isSource(name))
        return std::nullopt;
    return LanguageCode{variants.value(name, name)};
}

} // namespace quillory
