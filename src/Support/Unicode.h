#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

/// A QString's length counts UTF-16 units, which are neither scalars nor what a reader calls characters.
namespace quillory::unicode {

std::u32string scalars(const QString& text);
qsizetype scalarCount(const QString& text);

/// The user-perceived characters.
QStringList graphemes(const QString& text);

bool containsLetter(const QString& text);
/// Whether the text holds nothing but white space and line breaks.
bool isBlank(const QString& text);
/// Without white space at the ends, but with its line breaks; QString::trimmed() takes both.
QString trimmedOfSpaces(const QString& text);
/// CR LF as LF, and no white space or line break at the ends: the form in which text is translated.
QString normalized(QString text);

/// Nothing when the bytes are not UTF-8.
std::optional<QString> decodeUtf8(const QByteArray& bytes);

} // namespace quillory::unicode
