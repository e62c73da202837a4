/*
 * Carries out what the user does in the HUD. Actions arrive from the panel in handlePanelAction
 * and from the view in handleViewAction, which passes panel actions other than close on to the
 * former. Copying and speaking need a displayed result of the current request. Language choices
 * meet in applyChosenLanguages, which stores them before it refreshes the direction and submits a
 * shown result again.
 */
#include "Coordination/AppCoordinator.h"

#include "Translation/TranslationDirectionResolver.h"

namespace quillory {

namespace {

constexpr Duration copyFeedbackDuration = 1500ms;

// Gives nothing for a code outside TranslationLanguage. As the source of a manual preference, that
// is stored as an empty source beside a fixed target.
std::optional<TranslationLanguage> selectable(const LanguageCode& code)
{
    return fromRawValue<TranslationLanguage>(code.rawValue);
}

} // namespace

/// The panel has already begun to hide before it reports `close`, and has toggled its pin before `togglePin`.
void AppCoordinator::handlePanelAction(HUDPanelAction action)
{
    switch (action) {
    case HUDPanelAction::close:
        return cancelCurrentOperation();
    case HUDPanelAction::copyTranslation:
        return copyCurrentResult();
    case HUDPanelAction::toggleSpeech:
        return m_services.audioService.isActive() ? stopSpeech() : playCurrentResult();
    case HUDPanelAction::changeLanguagePair:
        return swapLanguages();
    case HUDPanelAction::togglePin:
        return m_presentation.state.update(
            [this](HUDState& state) { state.isPinned = m_panelController.state().isPinned; });
    case HUDPanelAction::retry:
        return retry();
    }
}

void AppCoordinator::handleViewAction(const HUDViewAction& action)
{
    using Action = HUDViewAction;
    action.match(
        [this](const Action::Panel& panel) {
            // A close from the view finds the panel still open, so closeHUD has to hide it as well
            // as cancel.
            panel.action == HUDPanelAction::close ? closeHUD() : handlePanelAction(panel.action);
        },
        [this](const Action::Submit& submit) { handleInputSubmit(submit.text); },
        [this](const Action::OpenPermission& open) {
            m_services.permissionsManager.openSystemSettings(open.permission);
        },
        [this](const Action::ApplyLanguages& pair) {
            // Only the source may be automatic. An unknown target must stop here, because
            // applyChosenLanguages would store the default preference for it, as if the user had
            // asked for automatic.
            if (selectable(pair.target) && (pair.source.isAutomatic() || selectable(pair.source)))
                applyChosenLanguages(Direction{pair.source, pair.target});
        },
        [this](const Action::Focus&) { m_panelController.claimKeyboardFocus(); },
        [](const Action::Newline&) {}, [this](const Action::ChooseLanguages&) { toggleLanguageChooser(); },
        [this](const Action::AutomaticLanguages&) { applyChosenLanguages(std::nullopt); });
}

bool AppCoordinator::canPerformResultAction(const std::optional<RequestID>& requestID) const
{
    // The first test keeps two absent IDs from counting as a match. The second matters to the
    // speech callbacks, which may ask with the ID of a request that has since been replaced.
    return requestID && requestID == currentRequestID() &&
           m_presentation.displayedPhase().is<HUDPhase::Result>();
}

void AppCoordinator::copyCurrentResult()
{
    // The order counts: result() is dereferenced only once a result is known to be displayed, and
    // the feedback appears only if the write succeeded.
    if (canPerformResultAction(currentRequestID()) &&
        m_services.pasteboard.writeString(m_presentation.result()->translatedText))
        m_presentation.triggerCopyFeedback(copyFeedbackDuration);
}

void AppCoordinator::playCurrentResult()
{
    const auto requestID = currentRequestID();
    if (!canPerformResultAction(requestID))
        return;
    const auto isCurrent = [this, requestID] { return canPerformResultAction(requestID); };
    const auto onStateChange = [this, requestID, isCurrent](const SpeechPlaybackState& state) {
        // A state for a replaced request is dropped. If the request is still current but its
        // result is no longer displayed, the speech is shown as idle.
        if (currentRequestID() == requestID)
            m_presentation.speechState = isCurrent() ? state : SpeechPlaybackState::Idle{};
    };
    const TranslationResult result = *m_presentation.result();
    m_services.audioService.play(result.translatedText, result.targetLanguage, result.serviceID, isCurrent,
                                 onStateChange);
}

void AppCoordinator::retry()
{
    if (!phase().supportsRetry() || !m_lastTranslationRequest)
        return;
    TranslationRequest request = *m_lastTranslationRequest;
    // With a fresh ID, callbacks that still hold the failed attempt's ID do not match the new one.
    request.id = RequestID();
    restartTranslation(request);
}

void AppCoordinator::toggleLanguageChooser()
{
    if (!canChooseLanguages())
        return;
    // The chooser opens on the stored choice or the pair from the settings, not on the direction
    // detected for the present text.
    const Direction direction = defaultDirection();
    m_presentation.languageChooserMode = m_presentation.languageMode();
    m_presentation.automaticLanguagePair = automaticLanguagePair();
    m_presentation.languageChooserSource = direction.source;
    m_presentation.languageChooserTarget = direction.target;
    m_presentation.showsLanguageChooser = !m_presentation.showsLanguageChooser();
    m_panelController.claimKeyboardFocus();
}

void AppCoordinator::swapLanguages()
{
    // The swapped pair is stored like any manual choice, so it also applies to later requests,
    // until the languages are chosen again.
    if (!m_presentation.showsLanguageChooser())
        applyChosenLanguages(
            TranslationDirectionResolver::swap(m_currentResolvedDirection.value_or(defaultDirection()),
                                               m_settings.myLanguage(), m_settings.secondLanguage()));
}

/// Stores the choice (nothing means automatic), and translates a shown result again with it.
void AppCoordinator::applyChosenLanguages(const std::optional<Direction>& direction)
{
    HUDLanguagePreference preference;
    if (const auto target = direction ? selectable(direction->target) : std::nullopt)
        preference = HUDLanguagePreference::Manual{selectable(direction->source), *target};
    if (!canChooseLanguages() || !m_settings.setHUDLanguagePreference(preference))
        return;

    m_presentation.showsLanguageChooser = false;
    const QString draft = m_presentation.draft();
    // Reloads the preference just stored and previews its direction. In the Input phase it ends
    // there, and the draft waits for the user to submit it.
    handleDraftChange(draft);
    if (phase().is<HUDPhase::Result>())
        handleInputSubmit(draft);
}

} // namespace quillory
