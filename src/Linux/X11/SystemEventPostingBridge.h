#pragma once

#include "Linux/X11/PrimaryFreshness.h"
#include "Linux/X11/SelectionReader.h"
#include "Platform/Workspace.h"
#include "System/TextCapture/AccessibilityBridging.h"
#include "System/TextCapture/EventPostingBridging.h"

namespace quillory {

/// Types the copy shortcut through XTest. Such keys go to the focused window and cannot be addressed, so most
/// of the work is making sure that the target has the keyboard and that the keys will do no harm there.
class SystemEventPostingBridge final : public EventPostingBridging {
public:
    /// `primary` is the reader that the selection is read through, so that its owner is waited for once.
    SystemEventPostingBridge(AccessibilityBridging& accessibility, SelectionReader& primary,
                             const Workspace& workspace, PrimaryFreshness& presses, Clock& clock);

    bool isSecureInputEnabled() override;
    bool isPostEventAccessGranted() override;
    Task<CopyPosting> postCommandC(RunningApplication target, std::stop_token stop) override;

private:
    /// The target's window that has the keyboard, unless it is a terminal.
    std::optional<xcb_window_t> receivingWindow(const XcbConnection& x,
                                                const RunningApplication& target) const;
    Task<bool> becomesTrue(std::function<bool()> condition, Duration limit, std::stop_token stop);
    Task<bool> isResponsive(xcb_window_t window, qint64 processIdentifier, std::stop_token stop);
    Task<bool> answersForItsSelection(const XcbConnection& x, qint64 processIdentifier, std::stop_token stop);
    Task<AXRole> focusedRole(qint64 processIdentifier, std::stop_token stop);

    AccessibilityBridging& m_accessibility;
    SelectionReader& m_primary;
    const Workspace& m_workspace;
    PrimaryFreshness& m_presses;
    Clock& m_clock;
};

} // namespace quillory
