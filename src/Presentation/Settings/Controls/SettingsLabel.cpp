/*
 * Draws plain text through its own QTextLayout instead of QLabel's painting, so that wrapping and
 * line spacing follow the TextStyle. A new text or font goes through reshape(), which drops the
 * cached heights and measures the text unbroken. breakLines() leaves the shared layout broken for
 * one width at a time, so painting asks for its own width again before it draws.
 */
#include "Presentation/Settings/Controls/SettingsLabel.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <QEvent>
#include <QtMath>

namespace quillory {

namespace {

constexpr int unlimitedWidth = 1'000'000;

} // namespace

SettingsLabel::SettingsLabel(SettingsText text, TextStyle style) : m_style(style)
{
    setTextFormat(Qt::PlainText);
    setFont(systemFont(style.size, style.weight));
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(style.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_lines.setTextOption(option);
    m_lines.setCacheEnabled(true);

    observe(this, [this, text = std::move(text)] {
        setText(text());
        reshape();
        setShown(this, !this->text().isEmpty());
    });
}

void SettingsLabel::reshape()
{
    m_lines.setFont(font());
    // QTextLayout breaks a line at a LineSeparator, but not at '\n'.
    m_lines.setText(text().replace('\n', QChar::LineSeparator));
    m_heights.clear();
    // No width is -1, so the next breakLines() cannot return early with the lines of the old text.
    m_linesWidth = -1;
    m_lineHeight = qCeil(QFontMetricsF(font()).height());
    breakLines(unlimitedWidth);
    m_unbrokenWidth = 0;
    for (int index = 0; index < m_lines.lineCount(); ++index)
        m_unbrokenWidth = std::max(m_unbrokenWidth, qCeil(m_lines.lineAt(index).naturalTextWidth()));

    // QLabel resets the policy with every new text.
    QSizePolicy policy(m_style.wraps ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setHeightForWidth(m_style.wraps);
    setSizePolicy(policy);
    updateGeometry();
}

QSize SettingsLabel::sizeHint() const
{
    return {m_unbrokenWidth, m_lineHeight};
}

QSize SettingsLabel::minimumSizeHint() const
{
    return {m_style.wraps ? 0 : m_unbrokenWidth, m_lineHeight};
}

int SettingsLabel::heightForWidth(int width) const
{
    if (!m_heights.contains(breakingWidth(width)))
        breakLines(breakingWidth(width));
    return m_heights.value(breakingWidth(width));
}

int SettingsLabel::breakingWidth(int width) const
{
    // With an unbroken width of 80, the widths 80 and 300 share one cached answer, while 79 gets
    // its own.
    return width >= m_unbrokenWidth ? unlimitedWidth : width;
}

void SettingsLabel::breakLines(int width) const
{
    if (std::exchange(m_linesWidth, width) == width)
        return;
    int top = 0;
    m_lines.beginLayout();
    for (QTextLine line = m_lines.createLine(); line.isValid(); line = m_lines.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += m_lineHeight + m_style.lineSpacing;
    }
    m_lines.endLayout();
    // The last line has no spacing under it: three lines of 16 with a spacing of 3 add up to 57,
    // which leaves 54.
    m_heights.insert(width, top - m_style.lineSpacing);
}

void SettingsLabel::paintEvent(QPaintEvent*)
{
    breakLines(breakingWidth(width()));
    SettingsPainter painter(this);
    painter.setPen(painter.color(m_style.ink));
    m_lines.draw(&painter, QPoint(0, (height() - heightForWidth(width())) / 2));
}

void SettingsLabel::changeEvent(QEvent* event)
{
    // The constructor's setFont() can arrive here before there is a text, when there is nothing to
    // shape.
    if (event->type() == QEvent::FontChange && !m_lines.text().isEmpty())
        reshape();
    QLabel::changeEvent(event);
}

} // namespace quillory
