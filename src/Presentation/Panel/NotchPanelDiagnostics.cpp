/*
 * Turns a moment in the panel's life into a diagnostic event that carries a snapshot of the panel,
 * the focus and the screens. Callers name the action; recordPanel() adds mode, phase and a
 * snapshot(), which learns the frontmost application and the cursor through surroundings(). After
 * a change of workspace or screens, scheduleSettledDiagnostic() records once more when things have
 * had time to calm down.
 */
#include "Presentation/Panel/NotchPanelController.h"

#include "Platform/ScreenCoordinates.h"
#include "Presentation/Display/ScreenSelection.h"

#include <QApplication>
#include <algorithm>

namespace quillory {

namespace {

constexpr Duration settlingTime = 300ms;

/// A window manager unmaps the windows of the other workspaces.
bool isOffActiveSpace(const QWidget* widget)
{
    // Qt still calls a window on another workspace visible, so being visible yet not exposed gives
    // it away. Minimized windows are ruled out because they may be unexposed too, and windows that
    // bypass the window manager because it doesn't unmap them.
    return widget->isVisible() && !widget->isMinimized() &&
           !widget->windowFlags().testFlag(Qt::BypassWindowManagerHint) && widget->windowHandle() &&
           !widget->windowHandle()->isExposed();
}

} // namespace

void NotchPanelController::recordPanel(PanelAction action, const HUDState& state)
{
    // Tested first, so that no snapshot is gathered for a log that is off.
    if (!m_settings.diagnostics().isEnabled())
        return;
    m_settings.diagnostics().record({.kind = DiagnosticEvent::Kind::panel,
                                     .mode = state.mode,
                                     .phase = DiagnosticEvent::phaseCode(state.phase),
                                     .isPresented = m_isPresented,
                                     .panelAction = action,
                                     .panelSnapshot = snapshot()});
}

NotchPanelController::Surroundings NotchPanelController::surroundings() const
{
    if (m_surroundingsDuringShow)
        return *m_surroundingsDuringShow;
    return {m_workspace.frontmostApplication(), m_displayGeometry.source().cursor()};
}

PanelSnapshot NotchPanelController::snapshot() const
{
    const auto [frontmost, cursor] = surroundings();
    const QList<DisplaySnapshot> screens = m_displayGeometry.source().screenSnapshots();
    const QWidget* activeWindow = QApplication::activeWindow();

    PanelSnapshot snapshot{
        .visible = m_panel.isVisible(),
        .key = m_panel.isKey(),
        // No workspace owns the panel.
        .onActiveSpace = true,
        .appActive = activeWindow && activeWindow != &m_panel,
        .frontmostIsSelf = frontmost && frontmost->isCurrentProcess(),
        .sourceIsFrontmost = frontmost && m_focus.previousApp &&
                             frontmost->processIdentifier == m_focus.previousApp->processIdentifier,
        .contextChanged = m_focus.contextChanged,
        .otherWindowOffActiveSpace = std::ranges::any_of(QApplication::topLevelWidgets(), isOffActiveSpace),
        .placement = m_placement,
        .screenCount = int(screens.size())};

    // Without a geometry there is no target screen, and the three fields set below keep their
    // defaults.
    if (const auto& geometry = m_displayGeometry.geometry()) {
        if (const QScreen* screen = m_panel.screen())
            snapshot.panelOnTargetScreen = displayID(*screen) == geometry->displayID;
        if (const auto screen = ScreenSelection::containing(screens, cursor))
            snapshot.cursorOnTargetScreen = screen->id == geometry->displayID;
        // The first snapshot counts as the main screen.
        if (!screens.isEmpty())
            snapshot.targetIsMainScreen = screens.first().id == geometry->displayID;
    }
    return snapshot;
}

void NotchPanelController::scheduleSettledDiagnostic()
{
    // Each call starts the wait anew: changes at 0 and 200 ms give one record, at about 500 ms.
    m_settledDiagnostic.cancel();
    if (!m_isPresented || !m_settings.diagnostics().isEnabled())
        return;
    m_settledDiagnostic.start([this](std::stop_token stop) -> Task<> {
        co_await m_clock.sleep(settlingTime, stop);
        recordPanel(PanelAction::settled);
    });
}

} // namespace quillory
