#pragma once

#include <QString>

namespace quillory {

/// Whether the text is all that a password field shows of its password. GTK and Tk let a program pick any
/// character for the mask, so any one repeated counts: a text that is nothing else is rarely worth
/// translating. Such a field may hand its mask out by any road, its selection or a copy, so every road asks.
bool isMaskedPassword(const QString& text);

} // namespace quillory
