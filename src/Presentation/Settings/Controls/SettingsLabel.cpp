#include "Presentation/Settings/Controls/SettingsLabel.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <QEvent>

namespace quillory {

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
    m_lines.setText(text().replace('\n', QChar::LineSeparator));
    m_linesWidth = -1;
    m_naturalSize = lineSize(font(), m_style.wraps ? QString() : text());

    // QLabel resets the policy with every new text.
    QSizePolicy policy(m_style.wraps ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setHeightForWidth(m_style.wraps);
    setSizePolicy(policy);
    updateGeometry();
}

QSize SettingsLabel::sizeHint() const
{
    return m_naturalSize;
}

QSize SettingsLabel::minimumSizeHint() const
{
    return m_naturalSize;
}

int SettingsLabel::heightForWidth(int width) const
{
    breakLines(width);
    return m_linesHeight;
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
        top += m_naturalSize.height() + m_style.lineSpacing;
    }
    m_lines.endLayout();
    m_linesHeight = top - m_style.lineSpacing;
}

void SettingsLabel::paintEvent(QPaintEvent*)
{
    breakLines(width());
    SettingsPainter painter(this);
    painter.setPen(painter.color(m_style.ink));
    m_lines.draw(&painter, QPoint(0, (height() - m_linesHeight) / 2));
}

void SettingsLabel::changeEvent(QEvent* event)
{
    // Not QLabel's: it lays out a text of its own.
    if (event->type() == QEvent::FontChange && !m_lines.text().isEmpty())
        reshape();
    QFrame::changeEvent(event);
}

} // namespace quillory
