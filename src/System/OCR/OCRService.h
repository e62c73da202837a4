#pragma once

#include "Support/Task.h"
#include "System/OCR/OCRError.h"
#include "System/OCR/RecognizedTextLine.h"

#include <QImage>
#include <QList>

namespace quillory {

struct OCRResult {
    /// In reading order, with a blank line between paragraphs. Never empty.
    QString text;
    /// In the recogniser's order.
    QList<RecognizedTextLine> lines;
    /// The mean of the lines' confidences.
    float confidence = 0;

    bool operator==(const OCRResult&) const = default;
};

class OCRService {
public:
    virtual ~OCRService() = default;

    /// Throws OCRError.
    virtual Task<OCRResult> recognizeText(QImage image, std::stop_token stop) = 0;
};

} // namespace quillory
