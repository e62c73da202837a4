#include "System/TextCapture/AXTextCaptureService.h"

#include "Support/Unicode.h"
#include "System/TextCapture/CaptureTarget.h"
#include "System/TextCapture/MaskedPassword.h"

namespace quillory {

namespace {

constexpr Duration messagingTimeout = 500ms;

} // namespace

AXTextCaptureService::AXTextCaptureService(const PermissionsManaging& permissionsManager,
                                           AccessibilityBridging& accessibilityBridge,
                                           const Workspace& workspace)
    : m_permissionsManager(permissionsManager)
    , m_bridge(accessibilityBridge)
    , m_workspace(workspace)
{}

Task<CapturedText> AXTextCaptureService::captureSelection(std::optional<RunningApplication> application,
                                                          std::stop_token stop)
{
    const RunningApplication target = resolveTargetApplication(m_workspace, application);
    if (!m_permissionsManager.isAccessibilityGranted() || !m_bridge.isProcessTrusted())
        throw TextCaptureError::permissionDenied;
    if (m_bridge.isSecureInputEnabled())
        throw TextCaptureError::protectedSource;

    QString text;
    try {
        const AXElement element =
            co_await m_bridge.focusedElement(target.processIdentifier, messagingTimeout, stop);
        if (co_await m_bridge.role(element, stop) == AXRole::secureTextField)
            throw TextCaptureError::protectedSource;
        text = co_await m_bridge.selectedText(element, stop);
    } catch (AXError error) {
        throw error == AXError::apiDisabled ? TextCaptureError::permissionDenied
                                            : TextCaptureError::manualCopyRequired;
    }
    if (unicode::isBlank(text))
        throw TextCaptureError::manualCopyRequired;
    // A password field not known as one gives itself away by its mask alone. Refused here, it is never sent
    // the copy keystroke, which would put the mask, and with it the password's length, on the clipboard.
    if (isMaskedPassword(text))
        throw TextCaptureError::protectedSource;
    co_return CapturedText{text, CaptureMethod::accessibility, target.bundleIdentifier};
}

} // namespace quillory
