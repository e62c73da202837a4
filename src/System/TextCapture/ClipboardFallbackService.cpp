/*
 * Captures a selection by having the target application copy it. captureSelection() picks the
 * target and waits on an outcome, while captureInTurn() does the work under a mutex, so that
 * captures take the clipboard one after another. performCapture() has the guard hold the user's
 * copy first, then posts the keystroke, then tells the guard whose copy to expect. awaitCopy()
 * turns what the guard delivers into text or an error.
 */
#include "System/TextCapture/ClipboardFallbackService.h"

#include "Support/Unicode.h"
#include "System/TextCapture/CaptureTarget.h"
#include "System/TextCapture/MaskedPassword.h"

namespace quillory {

namespace {

/// How often the clipboard's text is looked at while the application waited for holds it.
constexpr Duration unannouncedCopyInterval = 20ms;

} // namespace

ClipboardFallbackService::ClipboardFallbackService(PasteboardBridging& pasteboard,
                                                   EventPostingBridging& eventPostingBridge,
                                                   const Workspace& workspace, Clock& clock, Duration timeout)
    : m_pasteboard(pasteboard)
    , m_eventPostingBridge(eventPostingBridge)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_timeout(timeout)
{}

ClipboardFallbackService::~ClipboardFallbackService()
{
    m_lifetime.request_stop();
}

Task<CapturedText> ClipboardFallbackService::captureSelection(std::optional<RunningApplication> application,
                                                              std::stop_token stop)
{
    const RunningApplication target = resolveTargetApplication(m_workspace, application);
    // Asked here as well as in performCapture(), so that a caller without access has its answer
    // without queueing for the mutex.
    if (!m_eventPostingBridge.isPostEventAccessGranted())
        throw TextCaptureError::manualCopyRequired;

    const Continuation<CapturedText> outcome;
    // Not awaited: a cancelled caller returns from the wait below, while this winds down by itself
    // and gives the mutex back.
    captureInTurn(target, outcome, stop);
    co_return co_await outcome.wait(stop);
}

Task<> ClipboardFallbackService::captureInTurn(RunningApplication target, Continuation<CapturedText> outcome,
                                               std::stop_token stop)
{
    const std::stop_token lifetime = m_lifetime.get_token();
    std::stop_source either;
    const std::stop_callback whenCancelled(stop, [&either] { either.request_stop(); });
    const std::stop_callback whenDestroyed(lifetime, [&either] { either.request_stop(); });
    try {
        // The lock heeds only the lifetime. A capture cancelled while it queues still takes its
        // turn, and performCapture() then throws before it touches the clipboard.
        co_await m_asyncMutex.lock(lifetime);
        outcome.resume(co_await performCapture(target, either.get_token()));
    } catch (...) {
        outcome.fail(std::current_exception());
    }
    // Once the lifetime has stopped, the mutex may be gone with the service, or may never have
    // been locked. The local token can still be asked.
    if (!lifetime.stop_requested())
        m_asyncMutex.unlock();
}

Task<CapturedText> ClipboardFallbackService::performCapture(RunningApplication target, std::stop_token stop)
{
    // The wait for the mutex may have been long, so everything is asked afresh.
    throwIfCancelled(stop);
    if (m_eventPostingBridge.isSecureInputEnabled())
        throw TextCaptureError::protectedSource;
    if (!m_eventPostingBridge.isPostEventAccessGranted())
        throw TextCaptureError::manualCopyRequired;

    const ClipboardGuard::Capture following(m_guard);
    if (!co_await m_guard.holdUsersCopy(stop))
        throw TextCaptureError::manualCopyRequired;
    std::optional<HeldClipboard> held;
    // A target that already owns the clipboard can copy again without moving the count. Its
    // present text, empty for none, is what awaitCopy() compares with.
    if (m_pasteboard.ownerProcessIdentifier() == target.processIdentifier) {
        const qint64 count = m_pasteboard.changeCount();
        const std::optional<QString> text = co_await m_pasteboard.string(stop);
        held = HeldClipboard{count, text.value_or(QString())};
    }

    switch (co_await m_eventPostingBridge.postCommandC(target, stop)) {
    case CopyPosting::posted:
        break;
    case CopyPosting::notPosted:
        throw TextCaptureError::manualCopyRequired;
    case CopyPosting::notForATerminal:
        throw TextCaptureError::noSelection;
    }
    // Without a watch on the target, the guard would take its copy for the user's own.
    m_guard.expectCopyFrom(target.processIdentifier, m_timeout);

    const QString text = co_await awaitCopy(target.processIdentifier, held, stop);
    co_return CapturedText{text, CaptureMethod::clipboard, target.bundleIdentifier};
}

Task<QString> ClipboardFallbackService::awaitCopy(qint64 processIdentifier, std::optional<HeldClipboard> held,
                                                  std::stop_token stop)
{
    const Duration deadline = m_clock.uptime() + m_timeout;
    bool hasCopied = false;
    // The time left is worked out anew each round, so the polling cannot stretch the timeout. With
    // 50 ms left and a held clipboard, the waits are at most 20, 20 and 10 ms.
    for (Duration left = m_timeout; left > 0ms; left = deadline - m_clock.uptime()) {
        std::optional<ClipboardGuard::Copy> copy =
            co_await m_guard.nextCopy(held ? std::min(left, unannouncedCopyInterval) : left, stop);
        if (!copy && held)
            copy = co_await unannouncedCopy(processIdentifier, *held, stop);
        if (!copy)
            continue;
        hasCopied = true;
        // A later copy may still bring text.
        if (!copy->text || unicode::isBlank(*copy->text))
            continue;
        // A password field that copies at all copies its mask, which would tell the password's length.
        if (isMaskedPassword(*copy->text))
            throw TextCaptureError::protectedSource;
        co_return copy->text->trimmed();
    }
    // A target that copied nothing but blanks or unreadable text had no selection. One that did
    // not copy at all leaves it to the user.
    throw hasCopied ? TextCaptureError::noSelection : TextCaptureError::manualCopyRequired;
}

Task<std::optional<ClipboardGuard::Copy>>
ClipboardFallbackService::unannouncedCopy(qint64 processIdentifier, HeldClipboard held, std::stop_token stop)
{
    const auto isStillHeld = [&] {
        return m_pasteboard.changeCount() == held.changeCount &&
               m_pasteboard.ownerProcessIdentifier() == processIdentifier;
    };
    if (!isStillHeld())
        co_return std::nullopt;
    const std::optional<QString> text = co_await m_pasteboard.string(stop);
    // Asked again because the clipboard may have changed hands during the read. A copy with a new
    // count reaches the guard by itself.
    if (text.value_or(QString()) == held.text || !isStillHeld())
        co_return std::nullopt;
    m_guard.undoUnannouncedCopy(held.changeCount);
    co_return ClipboardGuard::Copy{text};
}

} // namespace quillory
