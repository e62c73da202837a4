/*
 * Lays out a label's text itself instead of leaving it to QLabel. Measuring and painting run the
 * same line breaking, with and without a painter, so the height reported for a width is the height
 * that gets drawn.
 */
#include "Presentation/HUD/HUDLabel.h"

#include <QPainter>
#include <QTextLayout>

namespace quillory {

HUDLabel::HUDLabel(const QFont& font, const QColor& color) : m_color(color)
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void HUDLabel::setLineLimit(int lines)
{
    m_lineLimit = lines;
    updateGeometry();
    update();
}

int HUDLabel::heightForWidth(int width) const
{
    return flow(width, nullptr);
}

void HUDLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_color);
    flow(width(), &painter);
}

int HUDLabel::flow(int width, QPainter* painter) const
{
    // No line holds this many characters, so the rest of a long text need not be shaped.
    constexpr int longestLine = 250;
    QString content = m_lineLimit > 0 ? text().left(m_lineLimit * longestLine) : text();
    // QTextLayout does not break at a newline character, but it does at a line separator.
    content.replace(u'\n', QChar::LineSeparator);

    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(content.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QTextLayout layout(content, font());
    layout.setTextOption(option);
    layout.beginLayout();

    // Every line has the height of our own font, whichever fonts its characters come from.
    const QFontMetricsF metrics(font());
    const int lineHeight = qRound(metrics.height());
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int top = count++ * lineHeight;
        // The count already includes this line. With a limit of 2, a second line ending at 80 of
        // 120 characters is cut; a limit of 0 never matches, as the count is at least 1 here.
        const bool isCut = count == m_lineLimit && line.textStart() + line.textLength() < content.size();
        if (painter && isCut) {
            // The ellipsis is added up front because elidedText() supplies one only when the text
            // is too wide.
            const QString rest = content.sliced(line.textStart()).replace(QChar::LineSeparator, u' ') + u'…';
            option.setWrapMode(QTextOption::NoWrap);
            painter->drawText(QRectF(0, top, width, 2 * lineHeight),
                              metrics.elidedText(rest, Qt::ElideRight, width), option);
        } else if (painter) {
            // A fallback font may have a taller ascent. With ours at 12 and the line's at 15, it
            // is drawn 3 higher, which keeps the baseline at 12.
            line.draw(painter, QPointF(0, top + metrics.ascent() - line.ascent()));
        }
        if (isCut)
            break;
    }
    layout.endLayout();
    return count * lineHeight;
}

} // namespace quillory
