/*
 * Gives pressable controls their shared handling of keys, mouse, focus and accessibility. Mouse
 * and keys both end in the clicked signal, which runs the action, while the state changes only
 * through setOn() and setValue(). Whether the ring shows depends on an attribute of the window,
 * which key presses set and mouse presses clear before they call updateFocusRing().
 */
#include "Presentation/Settings/Controls/SettingsControl.h"

#include "Presentation/Settings/Controls/FocusRing.h"

#include <QKeyEvent>

namespace quillory {

SettingsControl::SettingsControl(QAccessible::Role role, Action action) : m_role(role)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, std::move(action));
}

SettingsControl::~SettingsControl()
{
    // The ring is the child of an ancestor, so it wouldn't go with the control. If the ancestor
    // has deleted it already, the QPointer is null and this does nothing.
    delete m_focusRing;
}

void SettingsControl::setOn(bool isOn)
{
    // Stores the new state and stops if it equals the old one, so that repeated updates aren't
    // announced.
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    update();
    if (isVisible()) {
        QAccessible::State changed;
        // These flags say what has changed, not the new state. Both are set because the role
        // decides which one applies.
        changed.checked = changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void SettingsControl::setValue(const QString& value)
{
    if (std::exchange(m_value, value) == value)
        return;
    updateGeometry();
    update();
    if (isVisible()) {
        // AccessibleControl reads the value out as part of the description, so that is what has
        // changed.
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void SettingsControl::setFocusShape(qreal cornerRadius, QMargins clearance)
{
    m_focusRadius = cornerRadius;
    m_focusClearance = clearance;
}

void SettingsControl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The arrow keys have consecutive codes from Left to Down, so the range covers all four. These
    // keys bring up the ring even if a click gave the control its focus.
    if (isReturn || key == Qt::Key_Space || (key >= Qt::Key_Left && key <= Qt::Key_Down)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        updateFocusRing();
    }
    // QAbstractButton handles Space but doesn't click on Return. Ignoring repeats makes a held
    // Return run the action once.
    if (!isReturn)
        QAbstractButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

void SettingsControl::mousePressEvent(QMouseEvent* event)
{
    window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // Needed here because a control that already has the focus gets no focus event from the click.
    updateFocusRing();
    QAbstractButton::mousePressEvent(event);
}

void SettingsControl::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    updateFocusRing();
}

void SettingsControl::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    updateFocusRing();
}

// Deleting the ring turns the QPointer null, so a later call can make a new one; a ring that is
// still wanted stays. A control that never called setFocusShape() gets none.
void SettingsControl::updateFocusRing()
{
    // The ring is for those who steer with the keyboard; a click takes it away.
    if (!m_focusRadius || !hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        delete m_focusRing;
    else if (!m_focusRing)
        m_focusRing = new FocusRing(this, *m_focusRadius, m_focusClearance);
}

} // namespace quillory
