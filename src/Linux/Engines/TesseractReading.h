#pragma once

#include "System/OCR/RecognizedTextLine.h"

#include <QList>
#include <QRect>

namespace quillory {

/// What one run of Tesseract read.
struct TesseractReading {
    QList<RecognizedTextLine> lines;

    /// From its TSV output. The lines' boxes become fractions of `content`.
    static TesseractReading parse(const QByteArray& table, const QRect& content);

    QString text() const;
    /// Chinese or Japanese characters.
    bool hasIdeographs() const;
    /// The mean over the characters; 0 without any.
    double confidence() const;
};

} // namespace quillory
