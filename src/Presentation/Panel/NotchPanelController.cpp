/*
 * Takes the HUD's panel through one presentation after another. show() begins or updates one;
 * hide() ends it, and finishHide() clears up, at once or after the retraction. m_isPresented falls
 * when hiding starts, but the panel stays visible until finishHide(), so a show() in between
 * begins a new presentation on the same panel. The focus found at the beginning waits in m_focus
 * until giveUpFocus() takes it out.
 */
#include "Presentation/Panel/NotchPanelController.h"

#include "Platform/ScreenCoordinates.h"
#include "Presentation/HUD/MotionTokens.h"
#include "Presentation/Panel/WindowFocusPolicy.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace quillory {

namespace {

std::optional<qint64> processOf(const std::optional<RunningApplication>& application)
{
    return application ? std::optional(application->processIdentifier) : std::nullopt;
}

} // namespace

NotchPanelController::NotchPanelController(DisplayGeometryController& displayGeometry,
                                           SettingsStore& settings, Workspace& workspace,
                                           WindowSystem& windows, const Appearance& appearance, Clock& clock)
    : m_displayGeometry(displayGeometry)
    , m_settings(settings)
    , m_workspace(workspace)
    , m_windows(windows)
    , m_appearance(appearance)
    , m_clock(clock)
    , m_panel(windows)
{
    m_panel.onKeyChange = [this](bool isKey) { handleKeyChange(isKey); };
}

NotchPanelController::~NotchPanelController()
{
    removeMonitors();
}

void NotchPanelController::show(HUDPanelContent& content, HUDState state, HUDPresentationSize size,
                                HUDScreenPlacement placement, HUDPanelFocus focus)
{
    // Another mode or request is a new presentation: the old one is closed in full, its focus
    // given back and onClose called, before the new one notes where the focus is.
    if (m_isPresented && (m_state.mode != state.mode || m_state.requestID != state.requestID))
        hide(/*restoreFocus=*/true, /*animated=*/false);

    // Set for the rest of this call and put back on every way out. It comes after the hide()
    // above, so the reading is taken once the old presentation has let go of the focus.
    const QScopedValueRollback showing(m_surroundingsDuringShow, std::optional(surroundings()));
    m_placement = placement;
    recordPanel(PanelAction::showRequested, state);
    // A retraction still waiting would end in finishHide() and take away the panel that is being
    // shown.
    m_retraction.cancel();
    m_panel.setContent(&content);
    const bool isNew = !m_isPresented;
    if (isNew)
        beginPresentation(size);
    else
        m_displayGeometry.resize(size);
    m_state = std::move(state);

    if (const auto& service = m_settings.appleTranslation();
        service && service->needsHost() && !m_translationHost)
        m_translationHost.emplace(*service);

    placePanel(/*bringsToFront=*/isNew);
    m_geometryObservation =
        Observation(onChange([this] { return m_displayGeometry.geometry(); },
                             [this](const auto&) { placePanel(/*bringsToFront=*/false); }));

    // Without a geometry placePanel() has ordered the panel out, so there is nothing to give the
    // keyboard to.
    if (focus == HUDPanelFocus::takeKey && m_displayGeometry.geometry())
        claimKeyboardFocus();
    else if (focus == HUDPanelFocus::resignKey && m_panel.isKey())
        m_panel.resignKey();

    recordPanel(PanelAction::shown);
    scheduleSettledDiagnostic();
}

void NotchPanelController::beginPresentation(const HUDPresentationSize& size)
{
    m_focus = {.previousApp = surroundings().frontmost};
    // Qt goes on calling the panel active for a moment after it has given up the keyboard.
    if (QWidget* window = QApplication::activeWindow(); window && window != &m_panel) {
        m_focus.previousWindow = window;
        m_focus.previousResponder = window->focusWidget();
    }
    m_isPresented = true;
    installMonitors();
    m_displayGeometry.beginPresentation(m_placement, size);
}

void NotchPanelController::placePanel(bool bringsToFront)
{
    const std::optional<DisplayGeometry> geometry = m_displayGeometry.geometry();
    // The panel goes but the presentation lasts. When a geometry comes back, the observation made
    // in show() calls this again, and the hidden panel is brought to the front.
    if (!geometry)
        return m_panel.orderOut();
    m_panel.place(fromDesktopCoordinates(geometry->windowFrame()), geometry->bodyRectInWidget());
    if (bringsToFront || !m_panel.isVisible()) {
        recordPanel(PanelAction::activeSpaceMoveRequested);
        m_panel.orderFront();
    }
}

void NotchPanelController::claimKeyboardFocus()
{
    recordPanel(PanelAction::focusRequested);
    if (!m_isPresented || !m_panel.isVisible())
        return;
    m_panel.makeKey();
    recordPanel(PanelAction::focusReturned);
}

void NotchPanelController::hide(bool restoreFocus, bool animated)
{
    if (!m_isPresented) {
        // The presentation is over but its retraction may still be running. An instant hide cuts
        // that short; another animated one leaves it to finish.
        if (!animated && m_panel.isVisible())
            finishHide();
        return;
    }

    // Cleared before the calls below, which can lead back here: giving up the keyboard ends in
    // handleKeyChange(). A nested hide() then takes the branch above and does not start over.
    m_isPresented = false;
    m_geometryObservation = {};
    removeMonitors();

    const bool retracts = animated && m_panel.isVisible();
    if (retracts) {
        m_panel.letClicksThrough();
        m_state.phase = HUDPhase::Retracting{};
        if (onRetract)
            onRetract();
    }
    giveUpFocus(restoreFocus);
    if (!retracts)
        return finishHide();

    m_retraction.start([this](std::stop_token stop) -> Task<> {
        co_await m_clock.sleep(MotionTokens::retractTotalDuration(m_appearance.reducesMotion()), stop);
        finishHide();
    });
}

void NotchPanelController::giveUpFocus(bool restore)
{
    const FocusContext context = std::exchange(m_focus, {});
    // This and wasKey are read before resignKey(), which clears the panel's key state and may
    // change what is in front.
    const auto frontmost = processOf(m_workspace.frontmostApplication());
    const qint64 ownPID = QCoreApplication::applicationPid();
    const bool wasKey = m_panel.isKey();
    m_panel.resignKey();
    if (!restore)
        return;

    const bool isTerminated = !context.previousApp || m_workspace.isTerminated(*context.previousApp);
    if (WindowFocusPolicy::shouldRestore(context.claimedKeyboard, context.contextChanged,
                                         processOf(context.previousApp), isTerminated, frontmost, ownPID))
        m_workspace.activate(*context.previousApp);

    QWidget* window = context.previousWindow;
    if (wasKey && !context.contextChanged && frontmost == ownPID && window && window->isVisible()) {
        window->activateWindow();
        window->raise();
        if (context.previousResponder)
            context.previousResponder->setFocus();
    }
}

void NotchPanelController::finishHide()
{
    m_retraction.cancel();
    m_panel.orderOut();
    recordPanel(PanelAction::hidden);
    m_translationHost.reset();
    m_displayGeometry.endPresentation();
    m_state = HUDState::hidden();
    // Comes last, so that the callback finds the panel hidden, the state reset and the
    // presentation ended.
    if (onClose)
        onClose();
}

void NotchPanelController::shutdown()
{
    // An instant hide also finishes a retraction that is under way. The content has to live until
    // it is detached on the next line.
    hide(/*restoreFocus=*/true, /*animated=*/false);
    m_panel.setContent(nullptr);
}

} // namespace quillory
