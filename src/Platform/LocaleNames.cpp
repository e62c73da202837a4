#include "Platform/LocaleNames.h"

#include <QLocale>
#include <array>
#include <unicode/uldnames.h>

namespace quillory {

QString localizedLanguageName(const QString& code, const QString& displayLanguage)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalULocaleDisplayNamesPointer names(
        uldn_open(qPrintable(displayLanguage), ULDN_STANDARD_NAMES, &status));
    std::array<UChar, 128> name{};
    const int length =
        uldn_localeDisplayName(names.getAlias(), qPrintable(code), name.data(), name.size(), &status);
    return U_SUCCESS(status) && length > 0 ? QString::fromUtf16(name.data(), length) : code;
}

QStringList systemPreferredLanguages()
{
    return QLocale::system().uiLanguages();
}

} // namespace quillory
