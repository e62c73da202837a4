#pragma once

#include <QImage>

namespace quillory {

/// The soft shadow under the island. A blurred rectangle is the product of two blurred edges, so it can be
/// computed for every frame of a motion, which blurring a picture could not.
class IslandShadow {
public:
    struct Shape {
        QSize canvas;
        QRectF caster;
        qreal radius = 0;
        qreal opacity = 0;

        bool operator==(const Shape&) const = default;
    };

    /// Kept until the shape changes.
    const QImage& image(const Shape& shape);
    void release() { *this = {}; }

private:
    Shape m_shape;
    QImage m_image;
};

} // namespace quillory
