/*
 * Paints an icon found by file path or theme name, or else the first letter of the name on a
 * rounded tile. The lookup happens once, in the first painting, and its result is kept even when
 * it is a null icon, so a missing icon is not searched for again.
 */
#include "Presentation/Settings/Exclusions/ApplicationIcon.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Theme/Fonts.h"

#include <QFileInfo>

namespace quillory {

ApplicationIcon::ApplicationIcon(QString icon, QString name, int side)
    : m_iconName(std::move(icon))
    , m_name(std::move(name))
{
    setFixedSize(side, side);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ApplicationIcon::prepareThemes()
{
    // The answer does not matter; asking makes Qt load the themes.
    QIcon::hasThemeIcon("application-x-executable");
}

void ApplicationIcon::paintEvent(QPaintEvent*)
{
    if (!m_icon) {
        if (QFileInfo(m_iconName).isAbsolute())
            m_icon = QIcon(m_iconName);
        else
            m_icon = QIcon::hasThemeIcon(m_iconName) ? QIcon::fromTheme(m_iconName) : QIcon();
    }
    SettingsPainter painter(this);
    if (!m_icon->isNull()) {
        m_icon->paint(&painter, rect());
        return;
    }
    painter.fillRounded(rect(), width() / 4.0, painter.color(Ink::control));
    painter.setFont(systemFont(width() * 0.5, QFont::DemiBold));
    painter.drawLine(rect(), m_name.left(1).toUpper(), painter.color(Ink::secondary), Qt::AlignCenter);
}

} // namespace quillory
