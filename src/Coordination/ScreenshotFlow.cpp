/*
 * Lets the user select part of the screen, captures it, recognizes its text and has that
 * translated. The overlay's callback starts one task, which runs capture, recognition and
 * translation in turn under the ID from startScreenshotMode. Cancellation leaves the task as an
 * exception and does not touch the HUD, while other errors of capture and recognition become a
 * failure phase.
 */
#include "Coordination/AppCoordinator.h"

#include "System/OCR/OCRError.h"
#include "System/ScreenCapture/ScreenCaptureError.h"

namespace quillory {

namespace {
constexpr HUDFailure::PermissionRequired screenRecordingRequired{SystemPermission::screenRecording};
}

void AppCoordinator::startScreenshotMode()
{
    const RequestID requestID = beginRequest(TranslationMode::screenshot);
    // Nothing of the previous request may show under this one's loading phase or failure.
    m_presentation.originalText = QString();
    if (m_services.permissionsManager.checkScreenRecording() != PermissionStatus::granted)
        return showFailure(screenRecordingRequired, providerName());

    // Keeps the panel visible over the overlay. The callback below lowers it again, or
    // cancelCurrentOperation if the selection is ended from elsewhere.
    m_panelController.panel().setLevel(WindowLevel::aboveSelectionOverlay);
    showPanel(HUDPhase::ScreenshotSelection{}, HUDPanelFocus::resignKey);
    m_services.screenshotOverlayManager.startSelection(
        [this, requestID](const ScreenshotSelectionResult& result) {
            // A late result must not change or close the HUD of a newer request.
            if (currentRequestID() != requestID)
                return;
            m_panelController.panel().setLevel(WindowLevel::status);
            if (const auto* selected = result.as<ScreenshotSelectionResult::Selected>())
                handleScreenshotSelected(selected->selection, requestID);
            else
                closeHUD();
        });
}

void AppCoordinator::handleScreenshotSelected(const ScreenAreaSelection& selection, RequestID requestID)
{
    updatePanel(HUDPhase::Loading{});
    // The selection is copied, since the task goes on after the callback that lent it has
    // returned.
    m_currentTask.start([this, selection, requestID](std::stop_token stop) {
        return performScreenshotCapture(selection, requestID, stop);
    });
}

Task<> AppCoordinator::performScreenshotCapture(ScreenAreaSelection selection, RequestID requestID,
                                                std::stop_token stop)
{
    QImage image;
    // Held back until the cancellation check after the try block, so that an error from a
    // cancelled capture cannot appear in the HUD of the next request.
    std::optional<HUDFailure> failure;
    try {
        image = co_await m_services.screenCaptureService.capture(selection, stop);
    } catch (const CancellationError&) {
        throw;
    } catch (const ScreenCaptureError& error) {
        failure = error.is<ScreenCaptureError::PermissionDenied>() ? HUDFailure(screenRecordingRequired)
                                                                   : HUDFailure::ScreenCaptureFailed{};
    } catch (...) {
        failure = HUDFailure::ScreenCaptureFailed{};
    }
    throwIfCancelled(stop);
    if (failure)
        co_return updatePanel(HUDPhase::Failure{*failure});
    co_await performOCRAndTranslation(std::move(image), requestID, stop);
}

Task<> AppCoordinator::performOCRAndTranslation(QImage image, RequestID requestID, std::stop_token stop)
{
    const QString label = screenshotLabel(providerName());
    PreparedTranslation prepared;
    std::optional<HUDFailure> failure;
    try {
        const OCRResult recognized = co_await m_services.ocrService.recognizeText(std::move(image), stop);
        // Cancelling resets m_manualDirectionOverride, so the check has to come before
        // prepareRequest reads it.
        throwIfCancelled(stop);
        prepared = m_services.translationCoordinator.prepareRequest(
            recognized.text, TranslationMode::screenshot, requestID, m_manualDirectionOverride);
    } catch (const CancellationError&) {
        throw;
    } catch (const TranslationError& error) {
        // Recognition can succeed and still yield no usable text. The user sees the same failure
        // as for NoTextFound.
        failure = error.is<TranslationError::EmptyInput>() ? HUDFailure(HUDFailure::NoTextRecognized{})
                                                           : HUDFailure::Translation{error};
    } catch (const OCRError& error) {
        failure = error.is<OCRError::NoTextFound>() ? HUDFailure(HUDFailure::NoTextRecognized{})
                                                    : HUDFailure::OCRFailed{};
    } catch (...) {
        failure = HUDFailure::OCRFailed{};
    }
    throwIfCancelled(stop);
    if (failure)
        co_return showFailure(*failure, label);

    m_presentation.source = label;
    adoptRequest(prepared);
    // Shown afresh, not just updated, because the panel gave up the keyboard for the selection and
    // now takes it back.
    showPanel(HUDPhase::Loading{}, HUDPanelFocus::takeKey);
    co_await performTranslation(prepared.request, stop);
}

/// PlatformWording puts in the name of the engine that did the recognition.
QString AppCoordinator::screenshotLabel(const QString& providerName)
{
    return "Vision · " + providerName;
}

} // namespace quillory
