/*
 * Checks the shape of the whole identifier, then looks up its lower-cased language part in ICU's
 * list of codes.
 */
#include "Platform/LanguageIdentifier.h"

#include <QRegularExpression>
#include <unicode/uloc.h>

namespace quillory {

bool namesISOLanguage(const QString& identifier)
{
    static const QRegularExpression form(R"(\A([A-Za-z]{2,3})([-_][A-Za-z0-9]{1,8})*\z)");
    // A failed match captures an empty string, which equals no listed code.
    const QString language = form.match(identifier).captured(1).toLower();
    for (const char* const* code = uloc_getISOLanguages(); *code; ++code) {
        if (language == QLatin1String(*code))
            return true;
    }
    return false;
}

} // namespace quillory
