#include "Presentation/HUD/NotchHUDShape.h"

#include <algorithm>

namespace quillory {

QPainterPath NotchHUDShape::path(const QRectF& rect)
{
    // The distance of a control point from its end, for a cubic curve that stands in for a quarter circle.
    constexpr qreal handle = shoulder * 0.5522847;
    const qreal radius =
        std::min((rect.width() - 2 * shoulder) / 2, std::clamp<qreal>(rect.height() - shoulder, 0, 28));
    const qreal left = rect.left() + shoulder;
    const qreal right = rect.right() - shoulder;
    const qreal top = rect.top();
    const qreal bottom = rect.bottom();

    QPainterPath path(rect.topLeft());
    path.lineTo(rect.topRight());
    path.cubicTo(rect.right() - handle, top, right, top + shoulder - handle, right, top + shoulder);
    path.lineTo(right, bottom - radius);
    path.quadTo(right, bottom, right - radius, bottom);
    path.lineTo(left + radius, bottom);
    path.quadTo(left, bottom, left, bottom - radius);
    path.lineTo(left, top + shoulder);
    path.cubicTo(left, top + shoulder - handle, rect.left() + handle, top, rect.left(), top);
    path.closeSubpath();
    return path;
}

} // namespace quillory
