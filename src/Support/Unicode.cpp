/*
 * Counts and splits text by code point or grapheme instead of UTF-16 unit, and also trims,
 * normalizes and decodes it.
 */
#include "Support/Unicode.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace quillory::unicode {

std::u32string scalars(const QString& text)
{
    return text.toStdU32String();
}

qsizetype scalarCount(const QString& text)
{
    // A character stored as a surrogate pair is two units in QString but counts once here.
    return std::ssize(scalars(text));
}

QStringList graphemes(const QString& text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // At the end toNextBoundary() returns -1, which is not above start, so the loop stops.
    for (qsizetype start = 0, end = 0; (end = finder.toNextBoundary()) > start; start = end)
        characters.append(text.sliced(start, end - start));
    return characters;
}

bool containsLetter(const QString& text)
{
    return std::ranges::any_of(scalars(text), [](char32_t scalar) { return QChar::isLetter(scalar); });
}

bool isBlank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

QString trimmedOfSpaces(const QString& text)
{
    // Line breaks are not in this category, so unlike trimmed() this keeps them.
    const auto isSpace = [](QChar unit) {
        return unit == u'\t' || unit.category() == QChar::Separator_Space;
    };
    QStringView rest(text);
    while (!rest.isEmpty() && isSpace(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isSpace(rest.back()))
        rest.chop(1);
    return rest.toString();
}

QString normalized(QString text)
{
    return text.replace("\r\n", "\n").trimmed();
}

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end an error, instead of holding it back for a
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace quillory::unicode
