/*
 * Converts language codes through two tables of exceptions; other codes pass through. The tables
 * are not exact inverses: "zh-HK" goes out as "zh-TW", which comes back as "zh-Hant".
 */
#include "Translation/Google/GoogleLanguageMapper.h"

#include <QHash>

namespace quillory {

QString GoogleLanguageMapper::toGoogleLanguageCode(const LanguageCode& code)
{
    static const QHash<QString, QString> differing{
        {"zh-hans", "zh-CN"}, {"zh", "zh-CN"}, {"zh-cn", "zh-CN"}, {"zh-hant", "zh-TW"}, {"zh-tw", "zh-TW"},
        {"zh-hk", "zh-TW"},   {"nb", "no"},    {"he", "iw"},       {"jv", "jw"},
    };
    // The table's keys are in lower case, so the lookup is too, but the fallback keeps the
    // original spelling: "pt-BR" stays "pt-BR".
    return differing.value(code.rawValue.toLower(), code.rawValue);
}

LanguageCode GoogleLanguageMapper::toAppLanguageCode(const QString& googleCode)
{
    static const QHash<QString, QString> differing{
        {"zh-cn", "zh-Hans"}, {"zh-hans", "zh-Hans"}, {"zh-tw", "zh-Hant"}, {"zh-hant", "zh-Hant"},
        {"zh-hk", "zh-Hant"}, {"no", "nb"},           {"iw", "he"},         {"jw", "jv"},
    };
    const QString code = googleCode.trimmed();
    return {differing.value(code.toLower(), code)};
}

} // namespace quillory
