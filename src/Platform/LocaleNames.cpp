#include "Platform/LocaleNames.h"

#include <QLocale>
#include <array>
#include <unicode/uldnames.h>

namespace quillory {

QString localizedLanguageName(const QString& code, const QString& displayLanguage)
{
    // Without a substitute, or a code that has no name would come back capitalised as if it were one.
    std::array context{UDISPCTX_STANDARD_NAMES, UDISPCTX_CAPITALIZATION_FOR_UI_LIST_OR_MENU,
                       UDISPCTX_NO_SUBSTITUTE};
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalULocaleDisplayNamesPointer names(
        uldn_openForContext(qPrintable(displayLanguage), context.data(), context.size(), &status));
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
