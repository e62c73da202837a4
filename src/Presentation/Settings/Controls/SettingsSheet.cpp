/*
 * Lays a card in the middle of the overlay and keeps the rest of the window out of use until it is
 * dismissed. present() builds the layout, so it is called once, and before any painting or Return,
 * which use the pointers it stores. It disables the siblings that were enabled, and dismiss()
 * enables just those again.
 */
#include "Presentation/Settings/Controls/SettingsSheet.h"

#include "Presentation/Settings/Controls/SettingsPalette.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"

#include <QKeyEvent>
#include <QPainter>

namespace quillory {

SettingsSheet::SettingsSheet(QWidget* opener, int width)
    : SettingsOverlay(opener, QAccessible::Dialog)
    , m_width(width)
{}

void SettingsSheet::present(QWidget* content, QAbstractButton* defaultButton)
{
    m_content = content;
    m_defaultButton = defaultButton;
    // An overlay 900 wide with a card 460 wide leaves 220 on each side.
    const int side = (width() - m_width) / 2;
    fillColumn(this, 0, {flexibleSpace, content, flexibleSpace}, {side, 0, side, 40});
    show();
    defaultButton->setFocus();

    // Covering them is not enough: assistive technology could still press them.
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && sibling->isEnabled()) {
            sibling->setEnabled(false);
            m_covered.append(sibling);
        }
    }
}

void SettingsSheet::dismiss()
{
    if (isLocked())
        return;
    // The list is emptied first, so a second dismissal enables nothing; a sibling deleted in the
    // meantime reads as null.
    for (const QPointer<QWidget>& covered : std::exchange(m_covered, {})) {
        if (covered)
            covered->setEnabled(true);
    }
    SettingsOverlay::dismiss();
}

void SettingsSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), withOpacity(Qt::black, SettingsPalette::of(*this).isDark ? 0.45 : 0.22));
    paintCard(m_content->geometry(), 14);
}

void SettingsSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_defaultButton->click();
    else
        SettingsOverlay::keyPressEvent(event);
}

} // namespace quillory
