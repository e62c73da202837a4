#include "Model/TranslationLanguage.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillory {

std::optional<TranslationLanguage> languageForLocale(const QString& localeIdentifier)
{
    static const QRegularExpression separator("[-_.@]");
    const QStringList subtags = localeIdentifier.toLower().split(separator);
    if (subtags.first() != "zh")
        return fromRawValue<TranslationLanguage>(subtags.first());

    for (const char* traditional : {"hant", "tw", "hk", "mo"}) {
        if (subtags.contains(traditional))
            return std::nullopt;
    }
    return TranslationLanguage::simplifiedChinese;
}

} // namespace quillory
