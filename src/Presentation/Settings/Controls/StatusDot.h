/*
 * Paints a filled circle in an ink that it observes. The observer stores the ink and asks for a
 * repaint, so painting reads the stored value and does not call the function.
 */
#pragma once

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Support/Observation.h"

#include <QWidget>

namespace quillory {

/// A small circle whose colour tells a state.
class StatusDot : public QWidget {
public:
    StatusDot(int diameter, std::function<Ink()> ink)
    {
        setFixedSize(diameter, diameter);
        observe(this, [this, ink = std::move(ink)] {
            m_ink = ink();
            update();
        });
    }

    Ink ink() const { return m_ink; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        SettingsPainter painter(this);
        // Half the side as the radius turns the square into a circle.
        painter.fillRounded(rect(), width() / 2.0, painter.color(m_ink));
    }

private:
    Ink m_ink = Ink::tertiary;
};

} // namespace quillory
