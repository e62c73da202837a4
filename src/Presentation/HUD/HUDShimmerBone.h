#pragma once

#include "Presentation/HUD/HUDContext.h"
#include "Presentation/Theme/Ticker.h"
#include "Support/Observation.h"

#include <QWidget>

namespace quillory {

/// A bar that stands in for text on its way. A highlight sweeps over it while it is on screen.
class HUDShimmerBone final : public QWidget {
public:
    HUDShimmerBone(const HUDContext& context, QSize size);

private:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    HUDContext m_context;
    Ticker m_sweep{[this] { update(); }};
    Observation m_motionSetting;
};

} // namespace quillory
