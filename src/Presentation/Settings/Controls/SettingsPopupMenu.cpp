/*
 * Opens a card with one entry for each title and waits for a choice. The constructor measures the
 * titles, places the card, adds the entries, shows the menu and focuses the highlighted entry.
 * From then on the focus is the highlight: the pointer, Home, End and typed letters just move it,
 * and the entries paint themselves by it. A press beside the entries, Escape or the window's
 * deactivation dismisses the menu without a choice.
 */
#include "Presentation/Settings/Controls/SettingsPopupMenu.h"

#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Controls/SettingsPainter.h"

#include <QKeyEvent>
#include <algorithm>

namespace quillory {

namespace {

constexpr int entryHeight = 26;
constexpr int cardPadding = 5;
constexpr int titleInset = 26;
constexpr int windowMargin = 12;

/// The entry that has the keyboard is the highlighted one, and the pointer moves the keyboard.
class MenuEntry final : public SettingsControl {
public:
    MenuEntry(const QString& title, bool isCurrent, Action action)
        : SettingsControl(QAccessible::MenuItem, std::move(action))
    {
        setAccessibleName(title);
        setOn(isCurrent);
        // Without tracking, Qt reports moves only while a button is held, and the highlight would
        // not follow the pointer.
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        setFocus(Qt::MouseFocusReason);
        SettingsControl::mouseMoveEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        SettingsPainter painter(this);
        if (hasFocus())
            painter.fillRounded(rect(), 6, painter.color(Ink::accent));
        const QColor ink = painter.color(hasFocus() ? Ink::background : Ink::primary);
        if (isOn())
            painter.drawSymbol(QRect(8, (height() - 12) / 2, 12, 12), "tick", ink);
        painter.drawLine(rect().adjusted(titleInset, 0, 0, 0), accessibleName(), ink);
    }
};

} // namespace

SettingsPopupMenu::SettingsPopupMenu(QWidget* popup, const QStringList& titles, int current,
                                     const std::function<void(int)>& choose)
    : SettingsOverlay(popup, QAccessible::PopupMenu)
{
    setFont(popup->font());
    setAccessibleName(popup->accessibleName());

    int entryWidth = popup->width() + 2 * cardPadding;
    for (const QString& title : titles)
        entryWidth = std::max(entryWidth, lineSize(font(), title).width() + titleInset + 14);
    const QSize size(entryWidth + 2 * cardPadding, int(titles.size()) * entryHeight + 2 * cardPadding);
    const QPoint anchor = popup->mapTo(window(), QPoint(popup->width(), (popup->height() - entryHeight) / 2));
    // For -1 the first entry is placed and focused as if current, but no entry gets the tick, as
    // the loop compares with `current` itself.
    const int highlighted = std::max(current, 0);
    // Puts the highlighted entry level with the pop-up: for an anchor at y 200 and entry 3, the
    // card starts at 200 - 5 - 78 = 117, and the entry at 117 + 5 + 78 = 200.
    const int top = anchor.y() - cardPadding - highlighted * entryHeight;
    // The top margin is applied last, so a card too tall for the window keeps its first entries in
    // view.
    m_card = QRect(QPoint(anchor.x() - size.width(),
                          std::max(windowMargin, std::min(top, height() - windowMargin - size.height()))),
                   size);

    for (int index = 0; index < titles.size(); ++index) {
        // `choose` is captured by value, as the constructor's reference may be gone by the time an
        // entry is chosen.
        auto* entry = new MenuEntry(titles[index], index == current, [this, choose, index] {
            dismiss();
            choose(index);
        });
        entry->setParent(this);
        entry->setGeometry(m_card.x() + cardPadding, m_card.y() + cardPadding + index * entryHeight,
                           entryWidth, entryHeight);
        m_entries.append(entry);
    }
    // Children added before show() appear along with the menu; later ones would need a show() of
    // their own.
    show();
    m_entries.at(highlighted)->setFocus();
}

bool SettingsPopupMenu::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        dismiss();
    return SettingsOverlay::event(event);
}

void SettingsPopupMenu::paintEvent(QPaintEvent*)
{
    paintCard(m_card, 10);
}

void SettingsPopupMenu::mousePressEvent(QMouseEvent*)
{
    dismiss();
}

void SettingsPopupMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_PageUp)
        m_entries.first()->setFocus();
    else if (event->key() == Qt::Key_End || event->key() == Qt::Key_PageDown)
        m_entries.last()->setFocus();
    else if (!event->text().isEmpty() && event->text().front().isLetter())
        highlightNextStartingWith(event->text());
    else
        SettingsOverlay::keyPressEvent(event);
}

void SettingsPopupMenu::highlightNextStartingWith(const QString& letter)
{
    const qsizetype highlighted = m_entries.indexOf(focusWidget());
    // With entry 3 of 5 highlighted, the order is 4, 0, 1, 2, 3, so a sole match keeps the
    // highlight. If no entry has the focus, -1 makes the search begin at entry 0.
    for (qsizetype step = 1; step <= m_entries.size(); ++step) {
        QWidget* entry = m_entries[(highlighted + step) % m_entries.size()];
        if (entry->accessibleName().startsWith(letter, Qt::CaseInsensitive))
            return entry->setFocus();
    }
}

} // namespace quillory
