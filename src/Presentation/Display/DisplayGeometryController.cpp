/*
 * Keeps the island's geometry up to date by choosing a screen and fitting the requested size to
 * it. A presentation begins, may be resized and ends; in between, refresh() recalculates from the
 * source's current screens. Between start() and stop(), the source's signals call refresh() too
 * and are reported to the diagnostics. The requested size doubles as the mark that a presentation
 * is under way.
 */
#include "Presentation/Display/DisplayGeometryController.h"

#include "Diagnostics/DiagnosticStore.h"
#include "Presentation/Display/ScreenSelection.h"
#include "Support/Observation.h"

namespace quillory {

void DisplayGeometryController::start(DiagnosticStore* diagnostics)
{
    using Action = DiagnosticEvent::DisplayEnvironmentAction;
    if (m_observers)
        return;
    m_observers = std::make_unique<QObject>();
    m_diagnostics = diagnostics;
    // Taken before any signal is connected, so that the first event has a list to be compared
    // with.
    m_lastScreens = m_source.screenSnapshots();
    if (m_diagnostics)
        m_diagnostics->recordDisplayEnvironment(Action::monitoringStarted, int(m_lastScreens.size()),
                                                std::nullopt, false);

    const auto follow = [this](void (DisplaySource::*signal)(), Action action) {
        QObject::connect(&m_source, signal, m_observers.get(), [this, action] {
            const auto previous = std::exchange(m_lastScreens, m_source.screenSnapshots());
            if (m_diagnostics) {
                m_diagnostics->recordDisplayEnvironment(action, int(m_lastScreens.size()),
                                                        int(previous.size()), m_lastScreens != previous);
            }
            // Going to sleep is only recorded; the geometry stays as it is until waking or a
            // screen change recalculates it.
            if (action != Action::systemWillSleep && action != Action::screensDidSleep)
                refresh();
        });
    };
    follow(&DisplaySource::screenParametersChanged, Action::screenParametersChanged);
    follow(&DisplaySource::systemWillSleep, Action::systemWillSleep);
    follow(&DisplaySource::systemDidWake, Action::systemDidWake);
    follow(&DisplaySource::screensDidSleep, Action::screensDidSleep);
    follow(&DisplaySource::screensDidWake, Action::screensDidWake);
}

void DisplayGeometryController::stop()
{
    // Destroying the context object cuts all five connections at once, and lets start() run again.
    m_observers.reset();
    if (DiagnosticStore* diagnostics = std::exchange(m_diagnostics, nullptr))
        diagnostics->stopDisplayEnvironmentMonitoring();
    m_lastScreens.clear();
    endPresentation();
}

void DisplayGeometryController::beginPresentation(HUDScreenPlacement placement,
                                                  const HUDPresentationSize& size)
{
    m_placement = placement;
    m_presentationSize = size;
    // With no geometry left, refresh() has no current screen to hold on to and goes by the
    // placement.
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
    // Read untracked, so that an Observation that calls this does not come to depend on the value
    // set below.
    untracked([&] {
        if (geometry())
            current = geometry()->displayID;
    });
    const auto screen =
        ScreenSelection::choose(m_source.screenSnapshots(), m_source.cursor(), m_placement, current);
    // Without a screen the geometry is empty but the size remains, so a later refresh can bring
    // the island back.
    m_geometry =
        screen ? std::optional(DisplayGeometry::calculate(*screen, *m_presentationSize)) : std::nullopt;
}

} // namespace quillory
