/*
 * Runs the focus and the dragging of a window. A Tab request climbs from a control to this window,
 * which lists the widgets of the topmost visible overlay, or of the whole window, and moves to the
 * next one that can take the keyboard. Mouse presses that the controls leave unhandled start a
 * drag here, handed to the window system once the pointer has gone far enough. Two observers
 * follow the Appearance, which must outlive the window.
 */
#include "Presentation/Settings/Controls/SettingsSurface.h"

#include "Platform/Appearance.h"
#include "Presentation/Settings/Controls/SettingsAccessibility.h"
#include "Presentation/Settings/Controls/SettingsOverlay.h"
#include "Presentation/Settings/Controls/SettingsPalette.h"
#include "Support/Observation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWindow>
#include <algorithm>

namespace quillory {

namespace {

// isVisible() and isEnabled() count the ancestors too, so controls on a hidden page or under a
// sheet are passed over.
bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

void scrollIntoView(QWidget* widget)
{
    for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(widget, 0, 40);
    }
}

} // namespace

SettingsSurface::SettingsSurface(const Appearance& appearance)
{
    installSettingsAccessibility();
    setAttribute(Qt::WA_QuitOnClose, false);
    // No control has the keyboard until the user picks one.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    observe(this, [this, &appearance] { setPalette(SettingsPalette{appearance.isDark()}.widgetPalette()); });
    observe(this, [this, &appearance] { m_reducesMotion = appearance.reducesMotion(); });
}

bool SettingsSurface::reducesMotion(const QWidget& widget)
{
    const auto* surface = dynamic_cast<const SettingsSurface*>(widget.window());
    return surface && surface->m_reducesMotion;
}

QWidget* SettingsSurface::focusScope()
{
    QWidget* scope = this;
    for (QObject* child : children()) {
        // The last match wins, since Qt paints later children over earlier ones.
        if (auto* overlay = dynamic_cast<SettingsOverlay*>(child); overlay && overlay->isVisible())
            scope = overlay;
    }
    return scope;
}

bool SettingsSurface::focusNextPrevChild(bool next)
{
    // Qt's own chain is in the order of creation; the tree is in the order of the stacks.
    QList<QWidget*> order = focusScope()->findChildren<QWidget*>();
    order.removeIf([this](const QWidget* widget) { return widget->window() != this; });
    if (!next)
        std::ranges::reverse(order);
    // Starts after the focused widget and wraps round: A B C D with the focus on B becomes C D A
    // B. A focus outside the list gives index -1, which leaves the order as it is.
    std::rotate(order.begin(), order.begin() + order.indexOf(focusWidget()) + 1, order.end());

    const auto found = std::ranges::find_if(order, takesTab);
    if (found == order.end()) {
        focusScope()->setFocus();
        return true;
    }
    (*found)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (testAttribute(Qt::WA_KeyboardFocusChange))
        scrollIntoView(*found);
    return true;
}

void SettingsSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->pos();
}

void SettingsSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragStart || (event->pos() - *m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    // One press starts one move at most.
    m_dragStart.reset();
    if (event->buttons() & Qt::LeftButton)
        windowHandle()->startSystemMove();
}

void SettingsSurface::mouseReleaseEvent(QMouseEvent*)
{
    m_dragStart.reset();
}

} // namespace quillory
