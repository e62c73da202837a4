#pragma once

#include <QImage>
#include <QPainter>

namespace quillory {

/// The soft shadow around the island. A blurred rectangle is the product of two blurred edges, so it can be
/// computed for every frame of a motion, which blurring a picture could not.
class IslandShadow {
public:
    struct Shape {
        QSize canvas;
        QRectF island;
        qreal offsetY = 0;
        qreal radius = 0;
        qreal opacity = 0;

        bool operator==(const Shape&) const = default;
    };

    /// Onto a canvas that is still empty. The picture is kept until the shape changes.
    void paint(QPainter& painter, const Shape& shape);
    void release() { *this = {}; }

private:
    /// What the island does not hide.
    QRegion visibleRegion() const;
    void render();

    Shape m_shape;
    QImage m_image;
};

} // namespace quillory
