/*
 * Chains two capture services, passing the same application and stop token to the second when the
 * first asks for a manual copy.
 */
#include "System/TextCapture/CompositeTextCaptureService.h"

namespace quillory {

CompositeTextCaptureService::CompositeTextCaptureService(TextCaptureService& axService,
                                                         TextCaptureService& clipboardFallbackService)
    : m_axService(axService)
    , m_clipboardFallbackService(clipboardFallbackService)
{}

Task<CapturedText>
CompositeTextCaptureService::captureSelection(std::optional<RunningApplication> application,
                                              std::stop_token stop)
{
    try {
        co_return co_await m_axService.captureSelection(application, stop);
    } catch (TextCaptureError error) {
        // Other errors are final: after protectedSource, the fallback would send a copy keystroke
        // to something that must not be read.
        if (error != TextCaptureError::manualCopyRequired)
            throw;
    }
    // Stands outside the handler, as C++ allows no co_await in a catch block.
    co_return co_await m_clipboardFallbackService.captureSelection(application, stop);
}

} // namespace quillory
