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

    /// Onto a canvas that is still empty, where it is `dirty`. The picture is kept until the shape changes.
    void paint(QPainter& painter, const QRegion& dirty, const Shape& shape);
    void release() { *this = {}; }
    /// The part of the canvas that an island of this frame hides, whatever its corners, and so its shadow
    /// too.
    static QRect coveredBy(const QRectF& island);

private:
    /// What the island does not hide.
    QRegion visibleRegion() const;
    void render();

    Shape m_shape;
    QImage m_image;
};

} // namespace quillory
