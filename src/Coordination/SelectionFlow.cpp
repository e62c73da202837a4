/*
 * Captures the text selected in another application and passes it on for translation.
 * startSelectionMode opens a request and runs performSelectionFlow as the current task, which
 * captures, prepares the request, shows the panel and awaits performTranslation. If the user must
 * copy by hand, armManualCopy stores a baseline, handleManualCopyConfirmation compares the
 * pasteboard with it on a later press, and translateCopiedText continues with what was copied. The
 * steps share m_presentation, m_currentTask and m_manualCopyState.
 */
#include "Coordination/AppCoordinator.h"

#include "Support/Unicode.h"

namespace quillory {

void AppCoordinator::startSelectionMode()
{
    // A HUD that is still there would keep the keyboard from the application that is about to be read, and
    // the end of its retraction would cancel this request.
    m_panelController.hide(/*restoreFocus=*/true, /*animated=*/false);

    const RequestID requestID = beginRequest(TranslationMode::selection);
    m_presentation.originalText = QString();
    m_presentation.source = sourceApplicationName().value_or(providerName());
    // The panel appears only once the capture is over.
    m_presentation.state = HUDState{HUDPhase::Loading{}, TranslationMode::selection, requestID};
    m_currentTask.start(
        [this, requestID](std::stop_token stop) { return performSelectionFlow(requestID, stop); });
}

Task<> AppCoordinator::performSelectionFlow(RequestID requestID, std::stop_token stop)
{
    // Resolved before the wait, so that the failure paths below have a label even if the capture
    // yields nothing.
    const QString sourceName = sourceApplicationName().value_or(providerName());
    CapturedText captured;
    try {
        captured = co_await m_services.textCaptureService.captureSelection(m_sourceApplication, stop);
    } catch (const CancellationError&) {
        // Must stand before the catch-all, which would otherwise turn a cancellation into a
        // failure panel.
        throw;
    } catch (TextCaptureError error) {
        // A capture that fails after a stop must not put its error over whatever replaced this
        // flow.
        throwIfCancelled(stop);
        co_return showCaptureError(error);
    } catch (...) {
        throwIfCancelled(stop);
        co_return showFailure(HUDFailure::Translation{TranslationError::emptyResponse()}, sourceName);
    }
    throwIfCancelled(stop);

    PreparedTranslation prepared;
    try {
        prepared = m_services.translationCoordinator.prepareRequest(captured.text, TranslationMode::selection,
                                                                    requestID, m_manualDirectionOverride);
    } catch (const TranslationError& error) {
        // Empty text here means that nothing was selected, so it is not reported as a translation
        // error.
        if (error.is<TranslationError::EmptyInput>())
            co_return showFailure(HUDFailure::NoSelection{}, sourceName);
        co_return showFailure(HUDFailure::Translation{error}, sourceName);
    }

    // Order of preference: the application's name, the identifier reported by the capture, then
    // the name found at the start.
    m_presentation.source =
        sourceApplicationName().value_or(captured.sourceBundleIdentifier.value_or(sourceName));
    // Fills in text, style and direction first, so the panel never opens with the previous
    // request's data.
    adoptRequest(prepared);
    showPanel(HUDPhase::Loading{}, HUDPanelFocus::takeKey);
    co_await performTranslation(prepared.request, stop);
}

void AppCoordinator::showCaptureError(TextCaptureError error)
{
    const QString sourceName = sourceApplicationName().value_or(providerName());
    // There is no default, so an error without a case here would return with nothing shown.
    switch (error) {
    case TextCaptureError::noSelection:
        return showFailure(HUDFailure::NoSelection{}, sourceName);
    case TextCaptureError::permissionDenied:
        return showFailure(HUDFailure::PermissionRequired{SystemPermission::accessibility}, providerName());
    case TextCaptureError::protectedSource:
        return showFailure(HUDFailure::ProtectedSource{}, sourceName);
    case TextCaptureError::manualCopyRequired:
        // The baseline is taken before the help appears, so a copy made in answer to it changes
        // the count.
        armManualCopy();
        // The user has to press Copy in the other application.
        return showPanel(HUDPhase::ManualCopyHelp{}, HUDPanelFocus::resignKey);
    }
}

void AppCoordinator::armManualCopy()
{
    // Without a source application the PID stays empty, and the confirmation then skips its check
    // of the frontmost application.
    m_manualCopyState = {.sourcePID = m_sourceApplication
                                          ? std::optional(m_sourceApplication->processIdentifier)
                                          : std::nullopt,
                         .initialChangeCount = m_services.pasteboard.changeCount(),
                         .armedAt = m_services.clock.now()};
}

/// False when the help no longer applies and the press should start an ordinary capture.
bool AppCoordinator::handleManualCopyConfirmation()
{
    if (!m_manualCopyState || m_manualCopyState->isExpired(m_services.clock.now()))
        return false;
    // Armed for PID 412 with PID 980 now in front, the press returns false and starts an ordinary
    // capture.
    if (const auto sourcePID = m_manualCopyState->sourcePID) {
        const auto frontmost = m_services.workspace.frontmostApplication();
        if (!frontmost || frontmost->processIdentifier != sourcePID)
            return false;
    }

    // Until some text has been copied, the help stays. A copy that the capture undid brought nothing.
    if (m_services.pasteboard.changeCount() != m_manualCopyState->initialChangeCount &&
        !m_services.pasteboard.holdsRestoredContents()) {
        // Armed at count 7, a press at 7 starts nothing, while a press at 8 with contents that
        // were not restored reads the text.
        m_currentTask.start([this](std::stop_token stop) -> Task<> {
            const std::optional<QString> text = co_await m_services.pasteboard.string(stop);
            throwIfCancelled(stop);
            // Blank text leaves the state armed, so the user can copy again and press once more.
            if (text && !unicode::isBlank(*text))
                translateCopiedText(*text);
        });
    }
    // True even when nothing was copied yet: the press belongs to the help and must not start a
    // capture.
    return true;
}

void AppCoordinator::translateCopiedText(const QString& text)
{
    // Disarmed first, so the next press is an ordinary capture even if preparing this text fails.
    m_manualCopyState.reset();
    try {
        const auto prepared = m_services.translationCoordinator.prepareRequest(
            text, TranslationMode::selection, RequestID(), m_manualDirectionOverride);
        adoptRequest(prepared);
        // The caller runs inside m_currentTask, and this starts the next task in the same slot, so
        // it stays the last step.
        restartTranslation(prepared.request);
    } catch (const TranslationError& error) {
        updatePanel(HUDPhase::Failure{HUDFailure::Translation{error}});
    }
}

std::optional<QString> AppCoordinator::sourceApplicationName() const
{
    return m_sourceApplication ? m_sourceApplication->localizedName : std::nullopt;
}

} // namespace quillory
