#pragma once

#include <QString>

namespace quillory {

/// Whether the text is all that a password field shows of its password: one of the characters that toolkits
/// draw in its place, repeated. Such a field may hand its mask out by any road, its selection or a copy, each
/// with or without blanks and the line's end around it; so every road asks with the text as it came, and the
/// text is judged in the form in which it would be translated.
///
/// `*`, `•` and `●`, which the common toolkits draw unless told otherwise, count at any length. `·`, `-` and
/// `x` are what programs pick, and a short run of them is as likely text: they count from four on. Any other
/// letter repeated is a word, in whatever script.
bool isMaskedPassword(const QString& text);

/// The most that a mask takes in UTF-8, blanks and all: a thousand of the widest characters, more than any
/// password has. Longer text is no mask, so this much tells whether it is one.
constexpr qsizetype longestMaskSize = 4096;

} // namespace quillory
