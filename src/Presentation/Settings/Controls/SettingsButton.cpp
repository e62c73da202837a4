/*
 * Sizes and paints a button by its ButtonStyle: an optional fill, an optional symbol and one line
 * of title. The title is a callback under observation, and a change of it renews the text, the
 * accessible name and the size. sizeHint() and paintEvent() rely on the same padding and symbol
 * width, so a change of the layout concerns both.
 */
#include "Presentation/Settings/Controls/SettingsButton.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

namespace quillory {

namespace {

constexpr int cornerRadius = 8;
constexpr int symbolSize = 15;

} // namespace

SettingsButton::SettingsButton(SettingsText title, ButtonStyle style, Action action)
    : SettingsControl(QAccessible::Button, std::move(action))
    , m_style(std::move(style))
{
    setFont(systemFont(m_style.size, m_style.weight));
    // With a fill, the ring follows its corners. Without one, the text reaches the edge of the
    // widget, so the ring gets some clearance.
    if (m_style.fill)
        setFocusShape(cornerRadius);
    else
        setFocusShape(4, {3, 1, 3, 1});

    observe(this, [this, title = std::move(title)] {
        m_title = title();
        if (!m_hasSpokenTitle)
            setAccessibleName(m_title);
        updateGeometry();
        update();
    });
}

void SettingsButton::setSpokenTitle(SettingsText title)
{
    // The constructor's observer stays active, and this flag keeps a later change of the title
    // from overwriting the spoken one.
    m_hasSpokenTitle = true;
    observe(this, [this, title = std::move(title)] { setAccessibleName(title()); });
}

int SettingsButton::symbolAdvance() const
{
    return m_style.symbol.isEmpty() ? 0 : symbolSize + 6;
}

QSize SettingsButton::sizeHint() const
{
    // A title of 60 by 16 with a symbol and a padding of 12 and 6 gives 60 + 21 + 24 = 105 by 16 +
    // 12 = 28. The minimum then raises only the height.
    const QSize size = lineSize(font(), m_title) + QSize(symbolAdvance(), 0) + 2 * m_style.padding;
    return size.expandedTo({0, m_style.minimumHeight});
}

void SettingsButton::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    if (isDown())
        painter.setOpacity(0.7);
    if (m_style.fill)
        painter.fillRounded(rect(), cornerRadius, painter.color(*m_style.fill));

    // White would vanish if it faded as much as the fill under it.
    if (m_style.ink == Ink::white && !painter.isDark())
        painter.setOpacity(1);
    const QColor ink = painter.color(m_style.ink);
    // Centres the content when the button is wider than its hint: at a width of 120, a hint of 109
    // and a padding of 14, it starts at 5 + 14 = 19.
    const int left = (width() - sizeHint().width()) / 2 + m_style.padding.width();
    if (!m_style.symbol.isEmpty())
        painter.drawSymbol(QRect(left, (height() - symbolSize) / 2, symbolSize, symbolSize), m_style.symbol,
                           ink);
    painter.drawLine(rect().adjusted(left + symbolAdvance(), 0, 0, 0), m_title, ink);
}

} // namespace quillory
