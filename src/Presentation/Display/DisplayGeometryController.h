#pragma once

#include "Model/PreferenceChoices.h"
#include "Presentation/Display/DisplayGeometry.h"
#include "Presentation/Display/DisplaySource.h"
#include "Support/Observable.h"

#include <memory>
#include <optional>

namespace quillory {

class DiagnosticStore;

/// Owns the island's geometry for the length of a presentation, and follows screen changes, sleep and wake.
class DisplayGeometryController {
public:
    explicit DisplayGeometryController(DisplaySource& source) : m_source(source) {}

    /// Observable. Nothing outside a presentation, or without a screen.
    const std::optional<DisplayGeometry>& geometry() const { return m_geometry(); }
    DisplaySource& source() const { return m_source; }

    /// `diagnostics` may be null, and must otherwise last until stop().
    void start(DiagnosticStore* diagnostics);
    void stop();

    /// Chooses the screen afresh.
    void beginPresentation(HUDScreenPlacement placement, const HUDPresentationSize& size);
    /// Does nothing outside a presentation.
    void resize(const HUDPresentationSize& size);
    void endPresentation();
    void refresh();

private:
    DisplaySource& m_source;
    Observable<std::optional<DisplayGeometry>> m_geometry;
    HUDScreenPlacement m_placement = HUDScreenPlacement::withCursor;
    std::optional<HUDPresentationSize> m_presentationSize;
    DiagnosticStore* m_diagnostics = nullptr;
    QList<DisplaySnapshot> m_lastScreens;
    /// The context of the connections to the source, while running.
    std::unique_ptr<QObject> m_observers;
};

} // namespace quillory
