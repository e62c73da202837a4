#include "Presentation/Display/DisplayGeometryController.h"

#include "Presentation/Display/ScreenSelection.h"
#include "Support/Observation.h"

namespace quillory {

void DisplayGeometryController::beginPresentation(HUDScreenPlacement placement,
                                                  const HUDPresentationSize& size)
{
    m_placement = placement;
    m_presentationSize = size;
    m_geometry = std::nullopt;
    refresh();
}

void DisplayGeometryController::resize(const HUDPresentationSize& size)
{
    if (!m_presentationSize)
        return;
    m_presentationSize = size;
    refresh();
}

void DisplayGeometryController::endPresentation()
{
    m_presentationSize.reset();
    m_geometry = std::nullopt;
}

void DisplayGeometryController::refresh()
{
    if (!m_presentationSize)
        return;
    std::optional<quint32> current;
    untracked([&] {
        if (geometry())
            current = geometry()->displayID;
    });
    const auto screen =
        ScreenSelection::choose(m_source.screenSnapshots(), m_source.cursor(), m_placement, current);
    m_geometry =
        screen ? std::optional(DisplayGeometry::calculate(*screen, *m_presentationSize)) : std::nullopt;
}

} // namespace quillory
