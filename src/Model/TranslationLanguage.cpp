#include "Model/TranslationLanguage.h"

#include <QStringList>

namespace quillory {

namespace {

/// "zh_TW.UTF-8" gives "zh", "tw", "utf", "8". Plain code, since a regular expression would bring its
/// compiler's pages into every run for this alone.
QStringList subtagsOf(const QString& localeIdentifier)
{
    QStringList subtags{QString()};
    for (const QChar character : localeIdentifier.toLower()) {
        if (QStringView(u"-_.@").contains(character))
            subtags.append(QString());
        else
            subtags.last().append(character);
    }
    return subtags;
}

} // namespace

std::optional<TranslationLanguage> languageForLocale(const QString& localeIdentifier)
{
    const QStringList subtags = subtagsOf(localeIdentifier);
    if (subtags.first() != "zh")
        return fromRawValue<TranslationLanguage>(subtags.first());

    for (const char* traditional : {"hant", "tw", "hk", "mo"}) {
        if (subtags.contains(traditional))
            return std::nullopt;
    }
    return TranslationLanguage::simplifiedChinese;
}

} // namespace quillory
