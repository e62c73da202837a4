#pragma once

#include <QRectF>

class QScreen;

namespace quillory {

/// The models use desktop coordinates: points, y growing upwards, the origin at the primary screen's bottom
/// left. Qt's global coordinates grow downwards. These functions are the only place that converts.
QRectF toDesktopCoordinates(const QRect& global);
QRect fromDesktopCoordinates(const QRectF& desktop);

/// The centre of the pixel under the pointer, so that it lies inside exactly one screen's frame.
QPointF pointerInDesktopCoordinates();

/// Never 0, and the same for as long as the screen stays connected.
quint32 displayID(const QScreen& screen);
/// Null once that screen is gone.
QScreen* screenWithDisplayID(quint32 id);

} // namespace quillory
