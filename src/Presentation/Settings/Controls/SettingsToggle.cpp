/*
 * Flips a bound value when pressed and draws the switch. The press only writes the binding; an
 * observer reads the value back and moves the knob, so a change from elsewhere moves it in the
 * same way.
 */
#include "Presentation/Settings/Controls/SettingsToggle.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsSurface.h"
#include "Support/Observation.h"

namespace quillory {

SettingsToggle::SettingsToggle(SettingsText title, const SettingsBinding<bool>& isOn)
    : SettingsControl(QAccessible::CheckBox, [isOn] { isOn.set(!isOn.get()); })
{
    setFocusShape(10);
    observe(this, [this, title = std::move(title)] { setAccessibleName(title()); });
    observe(this, [this, get = isOn.get] {
        setOn(get());
        const qreal end = this->isOn() ? 1 : 0;
        // A toggle that is not on screen yet goes straight to its place instead of sliding there.
        if (isVisible() && !SettingsSurface::reducesMotion(*this))
            m_knobPosition.animateTo(end, Animation::spring(240ms, 0.85));
        else
            m_knobPosition.set(end);
    });
}

void SettingsToggle::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    const qreal radius = height() / 2.0;
    const qreal tint = qBound(0.0, m_knobPosition(), 1.0);
    painter.fillRounded(rect(), radius, withOpacity(painter.color(Ink::primary), 0.15 * (1 - tint)));
    painter.fillRounded(rect(), radius, withOpacity(painter.color(Ink::accent), tint));

    // At 34 by 20 the knob is 16 wide, and its left edge runs from 2 to 16, which leaves 2 free at
    // either end.
    const QRectF knob(2 + m_knobPosition() * (width() - height()), 2, height() - 4, height() - 4);
    painter.fillRounded(knob.adjusted(-0.5, 0, 0.5, 1.2), radius, QColor(0, 0, 0, 36));
    painter.fillRounded(knob, radius, painter.color(Ink::white));
}

} // namespace quillory
