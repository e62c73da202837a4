#pragma once

#include "System/OCR/RecognizedTextLine.h"
#include "System/OCR/SpellChecking.h"

#include <QList>

namespace quillory {

namespace OCRTextNormalizer {

/// Turns loose lines into running text: in reading order, with words rejoined across line breaks and a blank
/// line between paragraphs.
QString normalize(QList<RecognizedTextLine> lines, SpellChecking& spelling);

} // namespace OCRTextNormalizer

} // namespace quillory
