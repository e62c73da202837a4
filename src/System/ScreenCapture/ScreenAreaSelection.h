#pragma once

#include <QRectF>

namespace quillory {

/// An area of one screen, in points.
struct ScreenAreaSelection {
    /// The smallest width and height that are worth capturing.
    static constexpr double minValidDimension = 8;

    quint32 displayID = 0;
    /// On the desktop, from the bottom left corner of the primary screen with y growing upward.
    QRectF screenFrame;
    QRectF selectedRectGlobal;
    /// From the screen's top left corner with y growing downward, in whole points.
    QRectF selectedRectLocalTopLeft;
    /// From the screen's bottom left corner with y growing upward.
    QRectF selectedRectLocalAppKit;
    /// Pixels per point.
    double scaleFactor = 1;

    static ScreenAreaSelection make(quint32 displayID, const QRectF& screenFrame,
                                    const QRectF& localRectTopLeft, double scaleFactor);
    /// The rectangle of whole points that a drag spans, kept inside `bounds`.
    static QRectF normalize(QPointF start, QPointF current, QSizeF bounds);

    double width() const { return selectedRectLocalTopLeft.width(); }
    double height() const { return selectedRectLocalTopLeft.height(); }
    QSize pixelSize() const { return (selectedRectLocalTopLeft.size() * scaleFactor).toSize(); }
    bool isValid(double minimumDimension = minValidDimension) const
    {
        return width() >= minimumDimension && height() >= minimumDimension;
    }

    bool operator==(const ScreenAreaSelection&) const = default;
};

} // namespace quillory
