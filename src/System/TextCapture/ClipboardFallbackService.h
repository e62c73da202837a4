#pragma once

#include "Platform/Workspace.h"
#include "Support/Clock.h"
#include "System/TextCapture/AsyncMutex.h"
#include "System/TextCapture/ClipboardGuard.h"
#include "System/TextCapture/EventPostingBridging.h"
#include "System/TextCapture/PasteboardBridging.h"
#include "System/TextCapture/TextCaptureService.h"

namespace quillory {

/// Makes the application copy its selection, reads the clipboard, and puts back what the user had there.
///
/// A cancelled capture answers its caller at once. What the application copies later, for the keystroke
/// alone, its guard undoes.
class ClipboardFallbackService final : public TextCaptureService {
public:
    ClipboardFallbackService(PasteboardBridging& pasteboard, EventPostingBridging& eventPostingBridge,
                             const Workspace& workspace, Clock& clock, Duration timeout);
    ~ClipboardFallbackService() override;

    Task<CapturedText> captureSelection(std::optional<RunningApplication> application,
                                        std::stop_token stop) override;

private:
    /// The text that the application holds on the clipboard, when it holds it.
    struct HeldClipboard {
        qint64 changeCount = 0;
        QString text;
    };

    Task<> captureInTurn(RunningApplication target, Continuation<CapturedText> outcome, std::stop_token stop);
    Task<CapturedText> performCapture(RunningApplication target, std::stop_token stop);
    Task<QString> awaitCopy(qint64 processIdentifier, std::optional<HeldClipboard> held,
                            std::stop_token stop);
    /// A copy into a clipboard that the application already holds shows only in its text.
    Task<std::optional<ClipboardGuard::Copy>> unannouncedCopy(qint64 processIdentifier, HeldClipboard held,
                                                              std::stop_token stop);

    PasteboardBridging& m_pasteboard;
    EventPostingBridging& m_eventPostingBridge;
    const Workspace& m_workspace;
    Clock& m_clock;
    Duration m_timeout;
    AsyncMutex m_asyncMutex;
    std::stop_source m_lifetime;
    ClipboardGuard m_guard{m_pasteboard, m_clock};
};

} // namespace quillory
