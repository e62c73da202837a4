/*
 * Extends QPainter with the colours of the widget's window and helpers for rounded boxes, single
 * lines and symbols. The constructor sets smoothing and opacity once for all that follows, while
 * the box and text helpers change the pen or brush and do not put them back.
 */
#include "Presentation/Settings/Controls/SettingsPainter.h"

#include "Presentation/Theme/Symbols.h"

#include <QWidget>
#include <QtMath>

namespace quillory {

namespace {

/// A sheet disables all that lies under it, which is dimmed by the sheet alone.
bool looksDisabled(const QWidget* widget)
{
    // Qt marks only the widget that was itself disabled, not the children that inherit it, hence
    // the walk up through the parents. It stops before testing a direct child of the window.
    for (; widget->parentWidget() && !widget->parentWidget()->isWindow(); widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_ForceDisabled))
            return true;
    }
    return false;
}

} // namespace

SettingsPainter::SettingsPainter(QWidget* widget) : QPainter(widget), m_palette(SettingsPalette::of(*widget))
{
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    if (looksDisabled(widget))
        setOpacity(0.5);
}

void SettingsPainter::fillRounded(const QRectF& box, qreal radius, const QColor& fill)
{
    setPen(Qt::NoPen);
    setBrush(fill);
    drawRoundedRect(box, radius, radius);
}

void SettingsPainter::strokeRounded(const QRectF& box, qreal radius, const QColor& stroke, qreal width)
{
    // A pen is centred on its path, so the path moves in by half the width: at width 1, a box from
    // 0 to 100 is stroked along 0.5 to 99.5.
    const qreal inset = width / 2;
    setPen(QPen(stroke, width));
    setBrush(Qt::NoBrush);
    drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
}

void SettingsPainter::drawLine(const QRectF& box, const QString& text, const QColor& ink,
                               Qt::Alignment alignment)
{
    setPen(ink);
    drawText(box, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void SettingsPainter::drawSymbol(const QRectF& box, const QString& name, const QColor& ink)
{
    quillory::drawSymbol(*this, name, box, ink);
}

QSize lineSize(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return {qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.height())};
}

} // namespace quillory
