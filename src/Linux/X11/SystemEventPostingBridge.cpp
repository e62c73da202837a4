#include "Linux/X11/SystemEventPostingBridge.h"

#include "Linux/Desktop/SessionType.h"
#include "Linux/Desktop/TerminalProcess.h"
#include "Linux/X11/ClientMessaging.h"
#include "Linux/X11/CopyKeystroke.h"
#include "Support/Deadline.h"
#include "Support/Worker.h"

namespace quillory {

namespace {

constexpr Duration pollInterval = 4ms;
constexpr Duration keyReleaseLimit = 2s;
/// The keyboard may be on its way back from our menu or the HUD.
constexpr Duration focusLimit = 200ms;
constexpr Duration answerLimit = 500ms;

} // namespace

SystemEventPostingBridge::SystemEventPostingBridge(AccessibilityBridging& accessibility,
                                                   SelectionReader& primary, const Workspace& workspace,
                                                   PrimaryFreshness& presses, Clock& clock)
    : m_accessibility(accessibility)
    , m_primary(primary)
    , m_workspace(workspace)
    , m_presses(presses)
    , m_clock(clock)
{}

bool SystemEventPostingBridge::isSecureInputEnabled()
{
    return m_accessibility.isSecureInputEnabled();
}

bool SystemEventPostingBridge::isPostEventAccessGranted()
{
    return isX11Session();
}

Task<CopyPosting> SystemEventPostingBridge::postCommandC(RunningApplication target, std::stop_token stop)
{
    // A terminal passes the keystroke on to the job that runs in it. Its class gives most away, and the
    // pseudo-terminal that it holds the others. One whose files we may not see goes by its class alone.
    if (target.isTerminal)
        co_return CopyPosting::notForATerminal;
    const qint64 processIdentifier = target.processIdentifier;
    if (co_await runOnWorker(
            [processIdentifier] { return isTerminalProcess(processIdentifier).value_or(false); }, stop))
        co_return CopyPosting::notForATerminal;

    const XcbConnection x(XcbConnection::Kind::separate);
    const auto areKeysUp = [&x] { return !isOrdinaryKeyDown(x); };
    std::optional<xcb_window_t> window;
    const auto hasKeyboard = [&] { return (window = receivingWindow(x, target)).has_value(); };
    if (!co_await becomesTrue(areKeysUp, keyReleaseLimit, stop) ||
        !co_await becomesTrue(hasKeyboard, focusLimit, stop))
        co_return CopyPosting::notPosted;
    // A frozen or busy program would copy whenever it wakes, long after anyone waits for it.
    if (!co_await isResponsive(*window, processIdentifier, stop))
        co_return CopyPosting::notPosted;
    if (co_await focusedRole(target.processIdentifier, stop) != AXRole::other)
        co_return CopyPosting::notPosted;
    if (isSecureInputEnabled() || window != receivingWindow(x, target))
        co_return CopyPosting::notPosted;
    // What the program copies for our keys is not the user's asking.
    m_presses.expectOwnKey();
    if (!typeCopyKeystroke(x)) {
        m_presses.forgetOwnKey();
        co_return CopyPosting::notPosted;
    }
    co_return CopyPosting::posted;
}

std::optional<xcb_window_t> SystemEventPostingBridge::receivingWindow(const XcbConnection& x,
                                                                      const RunningApplication& target) const
{
    const auto frontmost = m_workspace.frontmostApplication();
    if (!frontmost || frontmost->processIdentifier != target.processIdentifier || frontmost->isTerminal)
        return std::nullopt;
    for (xcb_window_t window = x.inputFocus(); window != XCB_NONE; window = x.parentOf(window)) {
        if (window == frontmost->window)
            return window;
    }
    return std::nullopt;
}

Task<bool> SystemEventPostingBridge::becomesTrue(std::function<bool()> condition, Duration limit,
                                                 std::stop_token stop)
{
    const Duration deadline = m_clock.uptime() + limit;
    while (!condition()) {
        if (m_clock.uptime() >= deadline)
            co_return false;
        co_await m_clock.sleep(pollInterval, stop);
    }
    co_return true;
}

Task<bool> SystemEventPostingBridge::isResponsive(xcb_window_t window, qint64 processIdentifier,
                                                  std::stop_token stop)
{
    // The answer goes to the root window, whose events we want for no longer than this.
    XcbConnection x(XcbConnection::Kind::separate);
    const xcb_atom_t ping = x.atom("_NET_WM_PING");
    if (!x.numbers(window, "WM_PROTOCOLS").contains(ping))
        co_return co_await answersForItsSelection(x, processIdentifier, stop);

    const Continuation<> answered;
    x.selectEvents(x.root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    const auto subscription = x.subscribe([&](const xcb_generic_event_t& event) {
        if (eventType(event) == XCB_CLIENT_MESSAGE) {
            const auto& words = eventAs<xcb_client_message_event_t>(event).data.data32;
            if (words[0] == ping && words[2] == window)
                answered.resume();
        }
        return true;
    });
    sendEvent(x, window,
              xcb_client_message_event_t{.response_type = XCB_CLIENT_MESSAGE,
                                         .format = 32,
                                         .window = window,
                                         .type = x.atom("WM_PROTOCOLS"),
                                         .data = {.data32 = {ping, XCB_CURRENT_TIME, window}}});
    try {
        co_await withDeadline<void>(
            m_clock, answerLimit, [answered](std::stop_token race) { return answered.wait(race); }, stop);
    } catch (const DeadlineExceeded&) {
        co_return false;
    }
    co_return true;
}

Task<bool> SystemEventPostingBridge::answersForItsSelection(const XcbConnection& x, qint64 processIdentifier,
                                                            std::stop_token stop)
{
    // A program that can't be pinged may still own PRIMARY, and it answers for that from its event loop.
    if (x.processOf(m_primary.owner()) != processIdentifier)
        co_return true;
    co_return co_await m_primary.isOwnerAnswering(answerLimit, stop);
}

Task<AXRole> SystemEventPostingBridge::focusedRole(qint64 processIdentifier, std::stop_token stop)
{
    try {
        const AXElement element =
            co_await m_accessibility.focusedElement(processIdentifier, answerLimit, stop);
        co_return co_await m_accessibility.role(element, stop);
    } catch (AXError) {
        co_return AXRole::other;
    }
}

} // namespace quillory
