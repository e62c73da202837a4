/*
 * Frames a list with a rounded outline and draws the thin lines between rows. The outline's colour
 * is worked out at each paint, so every focus change in the application asks for a repaint.
 */
#include "Presentation/Settings/Controls/SettingsListBox.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"

#include <QApplication>

namespace quillory {

SettingsListBox::SettingsListBox(QWidget* list) : m_list(list)
{
    fillColumn(this, 0, {list}, {2, 2, 2, 2});
    list->setFocusPolicy(Qt::TabFocus);
    connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));
}

void SettingsListBox::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    // Qt sets this attribute on a window when the focus moves by keyboard, so a click alone does
    // not bring the accent.
    const bool isSteered = (m_list->hasFocus() || m_list->isAncestorOf(QApplication::focusWidget())) &&
                           window()->testAttribute(Qt::WA_KeyboardFocusChange);
    painter.strokeRounded(rect(), 8, painter.color(isSteered ? Ink::accent : Ink::separator));
}

void SettingsListSeparator::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    painter.fillRect(rect(), withOpacity(painter.color(Ink::separator), 0.6));
}

} // namespace quillory
