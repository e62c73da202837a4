#pragma once

#include <QRectF>

namespace quillory {

/// What the HUD needs to know about one screen, in desktop coordinates (see ScreenCoordinates.h).
struct DisplaySnapshot {
    quint32 id = 0;
    QRectF frame;
    /// Without the desktop's panels.
    QRectF visibleFrame;
    /// The depth of a camera housing, and the areas on either side of it.
    double safeAreaTop = 0;
    QRectF auxiliaryTopLeftArea;
    QRectF auxiliaryTopRightArea;
    double scale = 1;

    bool hasNotch() const
    {
        return safeAreaTop > 0 && !auxiliaryTopLeftArea.isEmpty() && !auxiliaryTopRightArea.isEmpty() &&
               notchWidth() > 0;
    }
    double notchWidth() const { return auxiliaryTopRightArea.left() - auxiliaryTopLeftArea.right(); }

    bool operator==(const DisplaySnapshot&) const = default;
};

} // namespace quillory
