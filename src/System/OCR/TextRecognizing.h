#pragma once

#include "Support/Task.h"
#include "System/OCR/RecognizedTextLine.h"

#include <QImage>
#include <QStringList>

namespace quillory {

/// The recogniser. Languages are identifiers such as "en-US" and "zh-Hans". Both operations throw OCRError.
class TextRecognizing {
public:
    virtual ~TextRecognizing() = default;

    virtual Task<QStringList> supportedLanguages(std::stop_token stop) = 0;
    /// `languages` are the likeliest first, and may be empty; a text in another is still detected. The
    /// observations' texts are as they were read, and may be blank.
    virtual Task<QList<RecognizedTextLine>> recognize(QImage image, QStringList languages,
                                                      std::stop_token stop) = 0;
};

} // namespace quillory
