/*
 * Turns commands into requests and keeps the HUD in step with the current one. handleTranslate
 * closes or replaces what is shown, a start method calls beginRequest for a new ID, and showPanel
 * or updatePanel hands the state to both the presentation and the panel. start connects the
 * callbacks that lead back here, and the destructor takes them away again. Ending a request goes
 * through cancelCurrentOperation, which stops its work at once but leaves the content of a visible
 * panel to onClose.
 */
#include "Coordination/AppCoordinator.h"

#include <QScopedValueRollback>

namespace quillory {

using Kind = DiagnosticEvent::Kind;

AppCoordinator::AppCoordinator(const Services& services) : m_services(services) {}

AppCoordinator::~AppCoordinator()
{
    // The overlay and the speech hold callbacks into this object for as long as they run.
    cancelCurrentOperation();
    // These callbacks capture this, and the panel and the presentation outlive the coordinator, so
    // a later call would reach a destroyed object.
    m_panelController.onAction = nullptr;
    m_panelController.onFocusChange = nullptr;
    m_panelController.onRetract = nullptr;
    m_panelController.onClose = nullptr;
    m_presentation.onAction = [](const HUDViewAction&) {};
    m_presentation.onDraftChange = nullptr;
    m_presentation.onPhaseChange = nullptr;
}

void AppCoordinator::start()
{
    m_panelController.onAction = [this](HUDPanelAction action) { handlePanelAction(action); };
    m_panelController.onFocusChange = [this](bool isKey) {
        m_presentation.isKey = isKey;
        m_diagnostics.record({.kind = Kind::focusChanged, .mode = activeMode(), .isKey = isKey});
    };
    m_panelController.onRetract = [this] {
        m_presentation.state.update([](HUDState& state) { state.phase = HUDPhase::Retracting{}; });
    };
    m_panelController.onClose = [this] {
        if (m_isStartingPresentation)
            return;
        // With the mode cleared first, only isSelecting() can still make cancelCurrentOperation
        // cancel the overlay and reset the panel's level.
        m_activeMode = std::nullopt;
        m_presentation.state = HUDState::hidden();
        cancelCurrentOperation();
    };

    m_presentation.onAction = [this](const HUDViewAction& action) { handleViewAction(action); };
    m_presentation.onDraftChange = [this](const QString& draft) { handleDraftChange(draft); };
    m_presentation.onPhaseChange = [this](const HUDPhase& phase) {
        const HUDFailure* failure = phase.failure();
        m_diagnostics.record(
            {.kind = Kind::hudStateChanged,
             .mode = activeMode(),
             .failure = failure ? std::optional(DiagnosticEvent::failureCode(*failure)) : std::nullopt,
             .phase = DiagnosticEvent::phaseCode(phase)});
        // The model refuses an over-long draft by itself, and the panel's key map must know.
        if (m_panelController.isPresented() &&
            m_panelController.state().requestID == m_presentation.state().requestID)
            m_panelController.updateState(m_presentation.state());
    };
}

void AppCoordinator::handleCommand(const AppCommand& command)
{
    // Anything but Translate opens the settings, and is dropped while onOpenSettings is unset.
    if (const auto* translate = command.as<AppCommand::Translate>())
        handleTranslate(translate->mode);
    else if (onOpenSettings)
        onOpenSettings();
}

// Repeating the command of the mode on screen closes the HUD, except under ManualCopyHelp, where
// it first counts as the user's confirmation of the copy. A command for another mode replaces the
// request.
void AppCoordinator::handleTranslate(TranslationMode mode)
{
    m_diagnostics.record({.kind = Kind::commandReceived,
                          .mode = mode,
                          .phase = DiagnosticEvent::phaseCode(phase()),
                          .isPresented = m_panelController.isPresented()});
    const auto frontmost = m_services.workspace.frontmostApplication();
    setSourceApplication(frontmost);
    // setSourceApplication passes over this program, so this accepts it after all when no earlier
    // source is known. The result can still be empty.
    if (!m_sourceApplication)
        m_sourceApplication = frontmost;

    const QScopedValueRollback starting(m_isStartingPresentation, true);
    if (m_panelController.isPresented()) {
        if (activeMode() == mode) {
            if (!phase().is<HUDPhase::ManualCopyHelp>())
                return closeHUD();
            // If the confirmation is not accepted, control falls through, and the mode starts
            // again from the beginning.
            if (handleManualCopyConfirmation())
                return;
        }
        cancelCurrentOperation();
    }

    switch (mode) {
    case TranslationMode::input:
        return startInputMode();
    case TranslationMode::selection:
        return startSelectionMode();
    case TranslationMode::screenshot:
        return startScreenshotMode();
    }
}

void AppCoordinator::setSourceApplication(const std::optional<RunningApplication>& application)
{
    if (application && !application->isCurrentProcess())
        m_sourceApplication = application;
}

void AppCoordinator::closeHUD()
{
    // Hiding comes first, because cancelCurrentOperation looks at isPresented() and the Retracting
    // phase to decide whether the content may go now or must stay until onClose.
    m_panelController.hide(/*restoreFocus=*/true, /*animated=*/true);
    cancelCurrentOperation();
}

// Can run twice for one closing, from closeHUD and again from onClose, so each step has to work
// when there is nothing left to end. The source application is kept for the next command.
void AppCoordinator::cancelCurrentOperation()
{
    if (activeMode() == TranslationMode::screenshot || m_services.screenshotOverlayManager.isSelecting()) {
        m_services.screenshotOverlayManager.cancelSelection();
        m_panelController.panel().setLevel(WindowLevel::status);
    }
    stopSpeech();
    makeCurrent(std::nullopt);
    m_lastTranslationRequest.reset();
    m_manualCopyState.reset();
    m_currentResolvedDirection.reset();
    m_manualDirectionOverride.reset();
    m_presentation.showsLanguageChooser = false;
    m_presentation.cancelCopyFeedback();

    // A panel that is still on screen keeps its content until it has closed.
    if (!m_panelController.isPresented() && !phase().is<HUDPhase::Retracting>()) {
        m_activeMode = std::nullopt;
        m_presentation.state = HUDState::hidden();
    }
}

// Sets up the request but does not show it: the caller prepares its own content and then calls
// showPanel.
RequestID AppCoordinator::beginRequest(TranslationMode mode)
{
    const RequestID requestID;
    m_activeMode = mode;
    makeCurrent(requestID);
    restoreLanguagePreference();
    m_currentResolvedDirection.reset();
    m_presentation.showsLanguageChooser = false;
    m_presentation.cancelCopyFeedback();
    stopSpeech();
    // Depends on restoreLanguagePreference above, since defaultDirection reads the override that
    // it loads.
    showDirection(defaultDirection());
    m_presentation.source = providerName();
    return requestID;
}

void AppCoordinator::makeCurrent(const std::optional<RequestID>& requestID)
{
    // The task is told to stop before the ID changes. Callbacks outside the task, such as those of
    // the overlay and the speech, compare the ID that they captured with this one.
    m_currentTask.cancel();
    m_currentRequestID = requestID;
    m_presentation.retryCountdown = std::nullopt;
}

/// Presents the current request afresh, unpinned.
void AppCoordinator::showPanel(HUDPhase phase, HUDPanelFocus focus)
{
    const HUDState state{std::move(phase), activeMode(), currentRequestID()};
    const auto record = [&](Kind kind) {
        // isPresented is read anew at each call, so the two events together tell whether show()
        // brought the panel up.
        m_diagnostics.record({.kind = kind,
                              .mode = state.mode,
                              .phase = DiagnosticEvent::phaseCode(state.phase),
                              .isPresented = m_panelController.isPresented()});
    };

    const QScopedValueRollback starting(m_isStartingPresentation, true);
    m_presentation.state = state;
    record(Kind::panelShowRequested);
    m_panelController.show(m_services.content, state, m_presentation.presentationSize(),
                           m_settings.hudScreen(), focus);
    record(Kind::panelShowReturned);
}

/// Moves the HUD that is shown on to `phase` of the current request. Its pin and its keyboard stay.
void AppCoordinator::updatePanel(HUDPhase phase)
{
    m_presentation.state.update([&](HUDState& state) {
        state.requestID = currentRequestID();
        state.phase = std::move(phase);
    });
    // Needed even with onPhaseChange connected, as that skips the panel when its request ID
    // differs from the new one.
    m_panelController.updateState(m_presentation.state());
}

/// A failure from before there was a text to translate.
void AppCoordinator::showFailure(const HUDFailure& failure, const QString& sourceLabel)
{
    m_presentation.originalText = QString();
    m_presentation.source = sourceLabel;
    showPanel(HUDPhase::Failure{failure}, HUDPanelFocus::takeKey);
}

void AppCoordinator::stopSpeech()
{
    m_services.audioService.stop();
    m_presentation.cancelSpeaking();
}

QString AppCoordinator::providerName() const
{
    return m_services.translationCoordinator.activeService()->displayName();
}

} // namespace quillory
