#pragma once

#include "Presentation/Settings/Controls/SettingsPalette.h"

#include <QPainter>

namespace quillory {

/// A smooth painter that knows its widget's palette, and draws a disabled widget at half strength.
class SettingsPainter : public QPainter {
public:
    explicit SettingsPainter(QWidget* widget);

    bool isDark() const { return m_palette.isDark; }
    QColor color(Ink ink) const { return m_palette.color(ink); }

    void fillRounded(const QRectF& box, qreal radius, const QColor& fill);
    /// Along the inside of the box's edge.
    void strokeRounded(const QRectF& box, qreal radius, const QColor& stroke, qreal width = 1);
    /// One line of plain text, centred vertically.
    void drawLine(const QRectF& box, const QString& text, const QColor& ink,
                  Qt::Alignment alignment = Qt::AlignLeft);
    void drawSymbol(const QRectF& box, const QString& name, const QColor& ink);

private:
    SettingsPalette m_palette;
};

/// The room that one line of `text` takes.
QSize lineSize(const QFont& font, const QString& text);

} // namespace quillory
