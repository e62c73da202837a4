#pragma once

#include "Presentation/HUD/HUDContext.h"
#include "Presentation/HUD/HUDHint.h"
#include "Presentation/Theme/Ticker.h"

namespace quillory {

/// Three pulsing bars in the place of the speak hint while the result is spoken. A click stops the speech.
class SpeechIndicatorView final : public HUDHint {
public:
    explicit SpeechIndicatorView(const HUDContext& context);

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent*) override { m_pulse.stop(); }

    HUDContext m_context;
    Ticker m_pulse{[this] { update(); }};
};

} // namespace quillory
