/*
 * Draws a key and its title on one baseline, and works out the widget's size from the same font
 * metrics and title offset, so the fixed size matches what is painted. A new face asks for both a
 * new layout and a repaint, since either text may change the width.
 */
#include "Presentation/HUD/HUDHint.h"

#include "Platform/PlatformWording.h"
#include "Presentation/Theme/Fonts.h"

#include <QPainter>

namespace quillory {

HUDHint::HUDHint(std::function<void()> action, qreal fontSize)
{
    setFont(systemFont(fontSize));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void HUDHint::setFace(const Face& face)
{
    m_face = face;
    setAccessibleName(face.title);
    updateGeometry();
    update();
}

void HUDHint::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter, m_face);
}

void HUDHint::draw(QPainter& painter, const Face& face, qreal left) const
{
    // Pressed wins over hovered. 100 leaves a colour as it is, 130 brightens it, and 85 darkens
    // it, as lighter() does below 100.
    const int brightness = isDown() ? 85 : underMouse() ? 130 : 100;
    const QFontMetricsF metrics(font());
    const qreal baseline = qRound((height() - metrics.height()) / 2 + metrics.ascent());
    painter.setPen(face.keyColor.lighter(brightness));
    painter.drawText(QPointF(left, baseline), PlatformWording::keys(face.key));
    painter.setPen(face.titleColor.lighter(brightness));
    painter.drawText(QPointF(left + titleOffset(face), baseline), face.title);
}

QSize HUDHint::sizeOf(const Face& face) const
{
    const QFontMetricsF metrics(font());
    return {qCeil(titleOffset(face) + metrics.horizontalAdvance(face.title)), qRound(metrics.height())};
}

qreal HUDHint::titleOffset(const Face& face) const
{
    // The gap applies between two texts; with either one empty it would just widen the hint.
    const bool hasBoth = !face.key.isEmpty() && !face.title.isEmpty();
    return QFontMetricsF(font()).horizontalAdvance(PlatformWording::keys(face.key)) + (hasBoth ? gap : 0);
}

} // namespace quillory
