/*
 * Captures selected text through the accessibility bridge: it settles the target application,
 * checks permission and secure input, then asks for the focused element, its role and its
 * selection.
 */
#pragma once

#include "Platform/Workspace.h"
#include "System/Permissions/PermissionsManaging.h"
#include "System/TextCapture/AccessibilityBridging.h"
#include "System/TextCapture/TextCaptureService.h"

namespace quillory {

/// Reads the selection by asking the application for it, which disturbs nothing.
class AXTextCaptureService final : public TextCaptureService {
public:
    AXTextCaptureService(const PermissionsManaging& permissionsManager,
                         AccessibilityBridging& accessibilityBridge, const Workspace& workspace);

    Task<CapturedText> captureSelection(std::optional<RunningApplication> application,
                                        std::stop_token stop) override;

private:
    const PermissionsManaging& m_permissionsManager;
    // Used again after each suspension, so it must outlive a capture in progress.
    AccessibilityBridging& m_bridge;
    const Workspace& m_workspace;
};

} // namespace quillory
