#include "Platform/Language/WordTokenizer.h"

#include <unicode/ubrk.h>

namespace quillory {

QStringList WordTokenizer::words(const QString& text, const std::optional<LanguageCode>& language,
                                 qsizetype maximum)
{
    const QByteArray locale = language ? language->rawValue.toUtf8() : QByteArray("");
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBreakIteratorPointer breaks(
        ubrk_open(UBRK_WORD, locale.constData(), QStringView(text).utf16(), int(text.size()), &status));
    if (U_FAILURE(status))
        return {};

    QStringList words;
    // The iterator goes only as far as it is asked, a run of a dictionary script at a time, so that stopping
    // early spares the rest of a long text.
    for (int start = 0, end = 0; words.size() < maximum && (end = ubrk_next(breaks.getAlias())) != UBRK_DONE;
         start = end) {
        if (ubrk_getRuleStatus(breaks.getAlias()) >= UBRK_WORD_NONE_LIMIT)
            words.append(text.sliced(start, end - start));
    }
    return words;
}

} // namespace quillory
