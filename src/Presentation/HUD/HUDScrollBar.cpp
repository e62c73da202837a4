/*
 * Paints a vertical scroll bar as a bare rounded handle and turns presses and drags into values.
 * Painting and dragging share handleLength, so the handle lands where the pointer put it; both
 * expect a range that starts at 0.
 */
#include "Presentation/HUD/HUDScrollBar.h"

#include "Presentation/HUD/HUDColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillory {

HUDScrollBar::HUDScrollBar(int width) : QScrollBar(Qt::Vertical), m_width(width)
{
    // The bar paints only its handle, so what lies behind it has to be drawn too.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Repaints on entering and leaving, which the colour of the handle depends on.
    setAttribute(Qt::WA_Hover);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HUDScrollBar::paintEvent(QPaintEvent*)
{
    if (maximum() <= 0 || !isEnabled())
        return;
    constexpr qreal thickness = 4;
    // With a height, page step and maximum of 200 each, the handle is 100 long, and a value of 100
    // puts its top at 50.
    const qreal top = (height() - handleLength()) * value() / maximum();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(underMouse() ? HUDColor::secondary : HUDColor::tertiary);
    painter.drawRoundedRect(QRectF((width() - thickness) / 2, top, thickness, handleLength()), thickness / 2,
                            thickness / 2);
}

void HUDScrollBar::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

/// The handle's middle follows the pointer.
void HUDScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    const qreal travel = height() - handleLength();
    // The inverse of the painted position. setValue keeps a pointer beyond the ends within the
    // range.
    if (event->buttons().testFlag(Qt::LeftButton) && travel > 0)
        setValue(qRound((event->position().y() - handleLength() / 2) / travel * maximum()));
}

qreal HUDScrollBar::handleLength() const
{
    return std::max<qreal>(16, qreal(height()) * pageStep() / std::max(1, maximum() + pageStep()));
}

} // namespace quillory
