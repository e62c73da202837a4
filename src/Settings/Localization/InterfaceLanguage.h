/*
 * Names the two languages the interface can appear in, whose raw values also select text folders
 * and locales.
 */
#pragma once

#include "Model/PreferenceChoices.h"

#include <QStringList>

namespace quillory {

enum class InterfaceLanguage { russian, english };

constexpr auto caseNames(InterfaceLanguage)
{
    return std::array{"ru", "en"};
}

InterfaceLanguage resolveInterfaceLanguage(UILanguage setting, const QStringList& systemPreferredLanguages);

} // namespace quillory
