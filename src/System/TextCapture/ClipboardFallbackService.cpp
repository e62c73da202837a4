#include "System/TextCapture/ClipboardFallbackService.h"

#include "Support/Unicode.h"
#include "System/TextCapture/CaptureTarget.h"
#include "System/TextCapture/MaskedPassword.h"

namespace quillory {

namespace {

constexpr Duration pollInterval = 10ms;
/// How long a late copy is watched for, and how often the clipboard is looked at meanwhile.
constexpr Duration lateCopyLimit = 1min;
constexpr Duration lateCopyPollInterval = 50ms;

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
    if (!m_eventPostingBridge.isPostEventAccessGranted())
        throw TextCaptureError::manualCopyRequired;

    const Continuation<CapturedText> outcome;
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
        co_await m_asyncMutex.lock(lifetime);
        outcome.resume(co_await performCapture(target, either.get_token()));
    } catch (...) {
        outcome.fail(std::current_exception());
    }
    if (!lifetime.stop_requested())
        m_asyncMutex.unlock();
}

Task<CapturedText> ClipboardFallbackService::performCapture(RunningApplication target, std::stop_token stop)
{
    throwIfCancelled(stop);
    if (m_eventPostingBridge.isSecureInputEnabled())
        throw TextCaptureError::protectedSource;
    if (!m_eventPostingBridge.isPostEventAccessGranted())
        throw TextCaptureError::manualCopyRequired;

    // From here on a late copy of the last capture's would be taken for this one's.
    m_lateCopyWatch.cancel();
    std::optional<PasteboardSnapshot> snapshot = co_await m_pasteboard.makeSnapshot(stop);
    if (!snapshot || snapshot->initialChangeCount != m_pasteboard.changeCount())
        throw TextCaptureError::manualCopyRequired;
    switch (co_await m_eventPostingBridge.postCommandC(target, stop)) {
    case CopyPosting::posted:
        break;
    case CopyPosting::notPosted:
        throw TextCaptureError::manualCopyRequired;
    case CopyPosting::notForATerminal:
        throw TextCaptureError::noSelection;
    }

    const QString text = co_await awaitCopy(target.processIdentifier, std::move(*snapshot), stop);
    co_return CapturedText{text, CaptureMethod::clipboard, target.bundleIdentifier};
}

Task<QString> ClipboardFallbackService::awaitCopy(qint64 processIdentifier, PasteboardSnapshot snapshot,
                                                  std::stop_token stop)
{
    const std::stop_token lifetime = m_lifetime.get_token();
    // Reading takes time here, so the budget is kept by the clock and not by counting the polls.
    const Duration lastPollStart = m_clock.uptime() + m_timeout - pollInterval;
    std::optional<qint64> lastChangedCount;
    do {
        co_await m_clock.sleep(pollInterval, lifetime);
        const qint64 count = m_pasteboard.changeCount();
        if (count == snapshot.initialChangeCount)
            continue;
        lastChangedCount = count;
        if (stop.stop_requested())
            break;

        const std::optional<QString> text = co_await m_pasteboard.string(lifetime);
        if (text && !unicode::isBlank(*text) && m_pasteboard.changeCount() == count) {
            m_pasteboard.restore(snapshot, count);
            // A password field that copies at all copies its mask, which would tell the password's length.
            if (isMaskedPassword(*text))
                throw TextCaptureError::protectedSource;
            co_return text->trimmed();
        }
    } while (m_clock.uptime() <= lastPollStart);

    if (!lastChangedCount) {
        m_lateCopyWatch.start([this, processIdentifier, snapshot](std::stop_token watch) {
            return undoLateCopy(processIdentifier, snapshot, watch);
        });
        throw TextCaptureError::manualCopyRequired;
    }
    m_pasteboard.restore(snapshot, *lastChangedCount);
    throw TextCaptureError::noSelection;
}

Task<> ClipboardFallbackService::undoLateCopy(qint64 processIdentifier, PasteboardSnapshot snapshot,
                                              std::stop_token stop)
{
    for (const Duration end = m_clock.uptime() + lateCopyLimit; m_clock.uptime() < end;) {
        co_await m_clock.sleep(lateCopyPollInterval, stop);
        const qint64 count = m_pasteboard.changeCount();
        if (count == snapshot.initialChangeCount)
            continue;
        if (m_pasteboard.ownerProcessIdentifier() == processIdentifier) {
            // The user may have seen to it that the program copied, or to what it copied: it stays.
            if (!m_eventPostingBridge.isPressedSinceCopy(processIdentifier))
                m_pasteboard.restore(snapshot, count);
            co_return;
        }
        // Another program has copied, and that is now what the user has. What changed as it was read is
        // read again.
        std::optional<PasteboardSnapshot> newer = co_await m_pasteboard.makeSnapshot(stop);
        throwIfCancelled(stop);
        if (!newer)
            co_return;
        if (newer->initialChangeCount == m_pasteboard.changeCount())
            snapshot = std::move(*newer);
    }
}

} // namespace quillory
