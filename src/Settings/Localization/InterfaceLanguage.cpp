/*
 * Chooses Russian or English by walking the wanted languages in order; others are passed over, and
 * a list with neither gives English.
 */
#include "Settings/Localization/InterfaceLanguage.h"

#include "Model/TranslationLanguage.h"

namespace quillory {

InterfaceLanguage resolveInterfaceLanguage(UILanguage setting, const QStringList& systemPreferredLanguages)
{
    const QStringList wanted =
        setting == UILanguage::system ? systemPreferredLanguages : QStringList{rawValue(setting)};
    for (const QString& identifier : wanted) {
        const auto language = languageForLocale(identifier);
        if (language == TranslationLanguage::russian)
            return InterfaceLanguage::russian;
        // For German, English, Russian the walk ends here, before Russian.
        if (language == TranslationLanguage::english)
            break;
    }
    return InterfaceLanguage::english;
}

} // namespace quillory
