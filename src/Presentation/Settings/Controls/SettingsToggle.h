#pragma once

#include "Presentation/Settings/Controls/SettingsBinding.h"
#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Controls/SettingsText.h"
#include "Presentation/Theme/AnimatedValue.h"

namespace quillory {

/// A switch. Its title is for assistive technology alone.
class SettingsToggle : public SettingsControl {
public:
    SettingsToggle(SettingsText title, const SettingsBinding<bool>& isOn);

    QSize sizeHint() const override { return {34, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// From 0, off, to 1, on.
    AnimatedValue m_knobPosition{0, [this] { update(); }};
};

} // namespace quillory
