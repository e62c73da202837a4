/*
 * Converts a selection between coordinates that grow downward from a screen's top and those that
 * grow upward from its bottom.
 */
#include "System/ScreenCapture/ScreenAreaSelection.h"

#include <algorithm>

namespace quillory {

ScreenAreaSelection ScreenAreaSelection::make(quint32 displayID, const QRectF& screenFrame,
                                              const QRectF& localRectTopLeft, double scaleFactor)
{
    const QRectF local = localRectTopLeft.toAlignedRect();
    // On a screen 900 high, a rectangle from 100 to 300 below the top starts 600 above the bottom.
    const QRectF upward(QPointF(local.x(), screenFrame.height() - local.bottom()), local.size());
    return {.displayID = displayID,
            .screenFrame = screenFrame,
            .selectedRectGlobal = upward.translated(screenFrame.x(), screenFrame.y()),
            .selectedRectLocalTopLeft = local,
            .selectedRectLocalAppKit = upward,
            .scaleFactor = scaleFactor};
}

QRectF ScreenAreaSelection::normalize(QPointF start, QPointF current, QSizeF bounds)
{
    const auto clamped = [bounds](QPointF point) {
        return QPointF(std::clamp(point.x(), 0.0, bounds.width()),
                       std::clamp(point.y(), 0.0, bounds.height()));
    };
    // A drag up or to the left gives negative sizes until normalized; rounding then goes outward,
    // so 10.4 to 20.2 becomes 10 to 21.
    return QRectF(clamped(start), clamped(current)).normalized().toAlignedRect();
}

} // namespace quillory
