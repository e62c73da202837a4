#pragma once

#include "Presentation/Display/DisplayGeometry.h"
#include "Presentation/HUD/HUDContext.h"
#include "Presentation/HUD/IslandMotion.h"

#include <QWidget>
#include <array>

namespace quillory {

class HUDHeader;
class StaggeredRowEffect;

/// The island's three rows. They are always laid out at the island's final size, so that no text wraps anew
/// during a motion; this widget's mask is the window onto them, and only the mask moves.
class NotchHUDView final : public QWidget {
public:
    NotchHUDView(const HUDContext& context, const IslandMotion& motion, QWidget* parent);

    void layOut(const DisplayGeometry& geometry);
    /// `island` is where the island is drawn in this frame, in the parent's coordinates.
    void showFrame(const QRectF& island, qreal opacity);

private:
    HUDHeader* m_header;
    std::array<StaggeredRowEffect*, 3> m_effects{};
};

} // namespace quillory
