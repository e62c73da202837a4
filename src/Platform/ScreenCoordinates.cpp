#include "Platform/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace quillory {

namespace {

/// The desktop's origin in Qt's coordinates.
QPointF origin()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? QRectF(primary->geometry()).bottomLeft() : QPointF();
}

} // namespace

QRectF toDesktopCoordinates(const QRect& global)
{
    const QRectF rect(global);
    return {QPointF(rect.left() - origin().x(), origin().y() - rect.bottom()), rect.size()};
}

QRect fromDesktopCoordinates(const QRectF& desktop)
{
    const QPoint topLeft(int(std::floor(desktop.x() + origin().x())),
                         qRound(origin().y() - desktop.y() - desktop.height()));
    return {topLeft, desktop.size().toSize()};
}

QPointF pointerInDesktopCoordinates()
{
    QPoint pixel = QCursor::pos();
    // On a scaled screen Qt rounds the last row and column of device pixels to a point past the edge.
    if (!QGuiApplication::screenAt(pixel)) {
        if (const QScreen* screen = QGuiApplication::screenAt(pixel - QPoint(1, 1)))
            pixel = screen->geometry().center();
    }
    return toDesktopCoordinates(QRect(pixel, QSize(1, 1))).center();
}

quint32 displayID(const QScreen& screen)
{
    return quint32(qHash(screen.name(), 0)) | 0x8000'0000;
}

QScreen* screenWithDisplayID(quint32 id)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (displayID(*screen) == id)
            return screen;
    }
    return nullptr;
}

} // namespace quillory
