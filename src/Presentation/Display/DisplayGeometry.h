#pragma once

#include "Presentation/Display/DisplaySnapshot.h"
#include "Presentation/Display/HUDPresentationSize.h"

namespace quillory {

/// Where the island lies on one screen. In every rectangle here y grows upwards, so QRectF::top() is the
/// lower edge.
struct DisplayGeometry {
    /// The room that the panel leaves around the island for its shadow.
    static constexpr double sideMargin = 100;
    static constexpr double bottomMargin = 120;

    static DisplayGeometry calculate(const DisplaySnapshot& screen, const HUDPresentationSize& size);

    quint32 displayID = 0;
    /// In desktop coordinates.
    QRectF frame;
    double scale = 1;
    bool hasNotch = false;
    double topRowHeight = 0;
    /// These three have their origin at the island's bottom left.
    QRectF topRowLeft;
    QRectF topRowRight;
    QRectF cameraExclusion;

    QRectF windowFrame() const { return frame.adjusted(-sideMargin, -bottomMargin, sideMargin, 0); }
    QRectF bodyRectInWindow() const { return {QPointF(sideMargin, bottomMargin), frame.size()}; }
    /// bodyRectInWindow() in the panel widget's own coordinates, where y grows downwards.
    QRect bodyRectInWidget() const { return {QPoint(int(sideMargin), 0), frame.size().toSize()}; }

    bool operator==(const DisplayGeometry&) const = default;
};

} // namespace quillory
