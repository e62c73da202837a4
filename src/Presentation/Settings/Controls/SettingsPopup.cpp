/*
 * Draws the closed pop-up and opens its menu. An observer copies the selected title into the
 * control's value, which the size hint and the painting both read. A choice in the menu goes
 * straight to the binding's setter.
 */
#include "Presentation/Settings/Controls/SettingsPopup.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsPopupMenu.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr int cornerRadius = 7;

} // namespace

SettingsPopup::SettingsPopup(SettingsText label, QList<SettingsText> titles, SettingsBinding<int> index)
    : SettingsControl(QAccessible::ButtonMenu, [this] { openMenu(); })
    , m_titles(std::move(titles))
    , m_index(std::move(index))
{
    setFont(systemFont(13));
    setFocusShape(cornerRadius);
    observe(this, [this, label = std::move(label)] { setAccessibleName(label()); });
    observe(this, [this] { setValue(m_titles.value(m_index.get())()); });
}

QSize SettingsPopup::sizeHint() const
{
    // The 36 are 10 before the text, 20 from the symbol to the right edge and 6 between them. A
    // text of 120 gives 156, one of 60 the minimum of 132.
    return {std::max(132, lineSize(font(), value()).width() + 36), 28};
}

void SettingsPopup::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    painter.fillRounded(rect(), cornerRadius, painter.color(isDown() ? Ink::selection : Ink::control));
    painter.drawLine(rect().adjusted(10, 0, 0, 0), value(), painter.color(Ink::primary));
    painter.drawSymbol(QRect(width() - 20, (height() - 14) / 2, 14, 14), "chevron.up.chevron.down",
                       painter.color(Ink::secondary));
}

void SettingsPopup::openMenu()
{
    QStringList titles;
    for (const SettingsText& title : std::as_const(m_titles))
        titles.append(title());
    // The menu focuses an entry as soon as it opens, so it needs at least one title.
    if (!titles.isEmpty())
        new SettingsPopupMenu(this, titles, m_index.get(), m_index.set);
}

} // namespace quillory
