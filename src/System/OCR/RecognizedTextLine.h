#pragma once

#include <QRectF>
#include <QString>

namespace quillory {

struct RecognizedTextLine {
    QString text;
    /// In fractions of the image, from its bottom left corner with y growing upward.
    QRectF boundingBox;
    /// From 0 to 1.
    float confidence = 0;

    bool operator==(const RecognizedTextLine&) const = default;
};

} // namespace quillory
