/*
 * Measures the joined lines in the chosen font first, then paints them on an image of that size
 * plus 8 pixels on each side.
 */
#include "support/RenderedText.h"

#include <QFontMetrics>
#include <QPainter>

namespace quillory {

QImage renderText(const QStringList& lines, const TextStyle& style)
{
    constexpr int margin = 8;
    QFont font(style.family);
    font.setPixelSize(style.pixelSize);
    const QString text = lines.join('\n');

    QImage image(QFontMetrics(font).size(0, text).grownBy({margin, margin, margin, margin}),
                 QImage::Format_RGB32);
    image.fill(style.isDark ? QColor("#202124") : Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(style.isDark ? QColor("#dddddd") : QColor("#202020"));
    // The shifted rectangle keeps the width of the image, so a text 100 pixels wide has 116 to
    // itself and need not wrap.
    painter.drawText(image.rect().translated(margin, margin), text);
    painter.end();
    return image;
}

} // namespace quillory
