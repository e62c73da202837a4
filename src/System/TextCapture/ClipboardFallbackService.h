#pragma once

#include "Platform/Workspace.h"
#include "Support/Clock.h"
#include "Support/TaskSlot.h"
#include "System/TextCapture/AsyncMutex.h"
#include "System/TextCapture/EventPostingBridging.h"
#include "System/TextCapture/PasteboardBridging.h"
#include "System/TextCapture/TextCaptureService.h"

namespace quillory {

/// Makes the application copy its selection, reads the clipboard, and puts back what the user had there.
///
/// A copy keystroke cannot be called back. So a cancelled capture answers its caller at once, but goes on
/// watching for the copy, to restore the clipboard when it arrives. A program that was busy copies only
/// once it wakes, after the wait for it is over: for a while that copy too is undone, until the next
/// capture takes over the watch.
class ClipboardFallbackService final : public TextCaptureService {
public:
    ClipboardFallbackService(PasteboardBridging& pasteboard, EventPostingBridging& eventPostingBridge,
                             const Workspace& workspace, Clock& clock, Duration timeout);
    ~ClipboardFallbackService() override;

    Task<CapturedText> captureSelection(std::optional<RunningApplication> application,
                                        std::stop_token stop) override;

private:
    Task<> captureInTurn(RunningApplication target, Continuation<CapturedText> outcome, std::stop_token stop);
    Task<CapturedText> performCapture(RunningApplication target, std::stop_token stop);
    Task<QString> awaitCopy(qint64 processIdentifier, PasteboardSnapshot snapshot, std::stop_token stop);
    /// Puts back what the clipboard held before a copy that the process makes late, unless the user may
    /// have asked it for that copy.
    Task<> undoLateCopy(qint64 processIdentifier, PasteboardSnapshot snapshot, std::stop_token stop);

    PasteboardBridging& m_pasteboard;
    EventPostingBridging& m_eventPostingBridge;
    const Workspace& m_workspace;
    Clock& m_clock;
    Duration m_timeout;
    AsyncMutex m_asyncMutex;
    std::stop_source m_lifetime;
    TaskSlot m_lateCopyWatch;
};

} // namespace quillory
