#include "Coordination/AppCoordinator.h"

#include "Support/Unicode.h"

namespace quillory {

void AppCoordinator::startInputMode()
{
    beginRequest(TranslationMode::input);
    m_presentation.draft = QString();
    m_presentation.originalText = QString();
    m_presentation.inputHeight = HUDPresentation::minimumInputHeight;
    showPanel(HUDPhase::Input{}, HUDPanelFocus::takeKey);
}

/// Previews the direction that the draft would be translated in.
void AppCoordinator::handleDraftChange(const QString& draft)
{
    if (!activeMode() || !canChooseLanguages())
        return;
    restoreLanguagePreference();
    if (unicode::isBlank(draft)) {
        m_currentResolvedDirection = m_manualDirectionOverride;
        showDirection(defaultDirection());
    } else {
        adoptDirection(
            m_services.translationCoordinator.resolveDirection(draft.trimmed(), m_manualDirectionOverride));
    }
}

/// Translates typed text, or the edited source of a result in any mode.
void AppCoordinator::handleInputSubmit(const QString& text)
{
    // A retracting HUD still shows its editor, but its request is over.
    if (!currentRequestID() || (activeMode() != TranslationMode::input && !phase().is<HUDPhase::Result>()))
        return;
    restoreLanguagePreference();
    try {
        const auto prepared = m_services.translationCoordinator.prepareRequest(
            text, *activeMode(), RequestID(), m_manualDirectionOverride);
        adoptRequest(prepared);
        restartTranslation(prepared.request);
    } catch (const TranslationError& error) {
        if (error.is<TranslationError::TextTooLong>()) {
            m_presentation.originalText = QString();
            updatePanel(HUDPhase::Failure{HUDFailure::Translation{error}});
        }
    }
}

} // namespace quillory
