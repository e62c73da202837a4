/*
 * Paints the tray's picture at six pixel sizes. Each one lays dark copies of the mark around the
 * centre, a white copy over them and the dot last. The frames are in button units, which a painter
 * scaled by side / buttonSide turns into pixels.
 */
#include "Presentation/MenuBar/StatusIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quillory {

namespace {

// The button is 22 units square, whatever size the tray draws it at.
constexpr qreal buttonSide = 22;
constexpr QRectF markFrame(2, 2, 18, 18);
constexpr QRectF dotFrame(buttonSide - 2 - 6, 3, 6, 6);

QImage clearImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

QImage tintedMark(QSvgRenderer& mark, int side, const QColor& tint)
{
    QImage image = clearImage(side);
    QPainter painter(&image);
    painter.scale(side / buttonSide, side / buttonSide);
    mark.render(&painter, markFrame);
    // SourceIn keeps the alpha of the mark drawn so far and takes the colour from the fill, so the
    // SVG's own colours do not matter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, buttonSide, buttonSide), tint);
    return image;
}

QImage buttonImage(QSvgRenderer& mark, int side, bool showsDot)
{
    QImage image = clearImage(side);
    QPainter painter(&image);
    const QImage rim = tintedMark(mark, side, QColor(20, 20, 26, 170));
    // In pixels, since this painter is not scaled yet: side 16 gives 0.58, rounded to 1; side 64
    // gives 2.33, rounded to 2.
    const int width = qRound(side / buttonSide * 0.8);
    for (const int x : {-width, 0, width}) {
        for (const int y : {-width, 0, width})
            painter.drawImage(x, y, rim);
    }
    painter.drawImage(0, 0, tintedMark(mark, side, Qt::white));

    if (showsDot) {
        painter.scale(side / buttonSide, side / buttonSide);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 59, 48));
        painter.drawEllipse(dotFrame);
    }
    return image;
}

} // namespace

QIcon statusIcon(bool showsSecureInputDot)
{
    QSvgRenderer mark(QStringLiteral(":/images/MenuBarMark.svg"));
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(buttonImage(mark, side, showsSecureInputDot)));
    return icon;
}

} // namespace quillory
