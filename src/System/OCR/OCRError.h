/*
 * Tells the two ways a recognition can end without text: a failure with its message, or an image
 * in which nothing was read.
 */
#pragma once

#include "Support/OneOf.h"

#include <QString>

namespace quillory {

struct OCRErrorCases {
    struct RecognitionFailed {
        QString message;
        bool operator==(const RecognitionFailed&) const = default;
    };
    struct NoTextFound : NoPayload {};

    using Variant = std::variant<RecognitionFailed, NoTextFound>;
};

struct OCRError : OneOf<OCRErrorCases> {
    using OneOf::OneOf;

    static OCRError recognitionFailed(const QString& message) { return RecognitionFailed{message}; }
    static OCRError noTextFound() { return NoTextFound{}; }

    QString description() const
    {
        // There are two cases, so what is not RecognitionFailed is NoTextFound; a third would get
        // its wording too.
        if (const auto* failure = as<RecognitionFailed>())
            return "Vision OCR failed: " + failure->message;
        return "No text recognized in the image";
    }
};

} // namespace quillory
