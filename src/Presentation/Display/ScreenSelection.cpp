/*
 * Picks a screen from a list by its identifier, by a point or by its position in the list. Both
 * functions return a copy, or nothing if no screen fits.
 */
#include "Presentation/Display/ScreenSelection.h"

namespace quillory {

std::optional<DisplaySnapshot> ScreenSelection::containing(const QList<DisplaySnapshot>& screens,
                                                           QPointF point)
{
    for (const DisplaySnapshot& screen : screens) {
        const QRectF& frame = screen.frame;
        // QRectF::contains() accepts all four edges. With screens at 0 to 1920 and 1920 to 3840, x
        // = 1920 must belong to the second alone.
        if (frame.contains(point) && point.x() < frame.right() && point.y() < frame.bottom())
            return screen;
    }
    return std::nullopt;
}

std::optional<DisplaySnapshot> ScreenSelection::choose(const QList<DisplaySnapshot>& screens, QPointF cursor,
                                                       HUDScreenPlacement placement,
                                                       std::optional<quint32> retaining)
{
    for (const DisplaySnapshot& screen : screens) {
        // An empty `retaining` equals no identifier, so the loop then finds nothing.
        if (screen.id == retaining)
            return screen;
    }
    if (placement == HUDScreenPlacement::withCursor) {
        if (auto screen = containing(screens, cursor))
            return screen;
    }
    return screens.isEmpty() ? std::nullopt : std::optional(screens.first());
}

} // namespace quillory
