#pragma once

#include "Presentation/Display/DisplayGeometryController.h"
#include "Presentation/HUD/HUDContext.h"
#include "Presentation/HUD/IslandMotion.h"
#include "Presentation/HUD/IslandShadow.h"
#include "Presentation/Panel/HUDPanelContent.h"
#include "Support/Observation.h"

namespace quillory {

class NotchHUDView;

/// The root of the HUD: the black island with its shadow, bound to the model and the display geometry.
class HUDLiveContent final : public HUDPanelContent {
public:
    HUDLiveContent(const HUDContext& context, DisplayGeometryController& display, Clock& clock);
    ~HUDLiveContent() override;

    /// Builds the rows now, so that the first showing need not.
    void prepare() { view(); }

private:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    NotchHUDView& view();
    void handleGeometryChange(const std::optional<DisplayGeometry>& geometry);
    void handleRetraction(bool isRetracting);
    void showFrame();
    /// The island's body as it is drawn in this frame.
    QRectF island() const;

    HUDContext m_context;
    /// The size that the island is heading for.
    QSizeF m_size;
    IslandMotion m_motion;
    IslandShadow m_shadow;
    /// The frame that the last update asked for.
    struct {
        QRectF island;
        qreal opacity = 0;
    } m_drawn;
    std::unique_ptr<NotchHUDView> m_view;
    std::vector<Observation> m_observations;
};

} // namespace quillory
