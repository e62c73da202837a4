#include "Linux/Desktop/SystemAccessibilityBridge.h"

#include "Linux/Desktop/SessionType.h"
#include "Support/Worker.h"
#include "System/TextCapture/MaskedPassword.h"

namespace quillory {

namespace {

constexpr Duration elementLimit = 500ms;

} // namespace

SystemAccessibilityBridge::SystemAccessibilityBridge(AccessibilityBus& bus,
                                                     const SystemSecureInputStatus& secureInput,
                                                     PrimaryFreshness& primaryFreshness, Clock& clock)
    : m_bus(bus)
    , m_secureInput(secureInput)
    , m_primaryFreshness(primaryFreshness)
    , m_primary(m_x, clock, "PRIMARY")
{}

template <class Question>
Task<std::invoke_result_t<Question, AtSpiQuery>>
SystemAccessibilityBridge::ask(Question question, Duration limit, std::stop_token stop)
{
    const AtSpiQuery query(co_await m_bus.connection(stop), limit);
    co_return co_await runOnWorker([query, question] { return question(query); }, stop);
}

bool SystemAccessibilityBridge::isSecureInputEnabled()
{
    return m_secureInput.isActive();
}

bool SystemAccessibilityBridge::isProcessTrusted()
{
    return isX11Session() && m_bus.isAvailable();
}

Task<AXElement> SystemAccessibilityBridge::focusedElement(qint64 processIdentifier, Duration timeout,
                                                          std::stop_token stop)
{
    if (processIdentifier <= 0)
        throw AXError::cannotComplete;
    const auto question = [processIdentifier,
                           lastFocused = m_secureInput.lastFocused()](const AtSpiQuery& query) {
        return query.focusedElement(processIdentifier, lastFocused);
    };
    co_return co_await ask(question, timeout, stop);
}

Task<AXRole> SystemAccessibilityBridge::role(AXElement element, std::stop_token stop)
{
    if (element.path.isEmpty())
        co_return AXRole::other;
    co_return co_await ask([element](const AtSpiQuery& query) { return query.role(element); }, elementLimit,
                           stop);
}

Task<QString> SystemAccessibilityBridge::selectedText(AXElement element, std::stop_token stop)
{
    std::optional<QString> text;
    if (!element.path.isEmpty())
        text = co_await ask([element](const AtSpiQuery& query) { return query.selectedText(element); },
                            elementLimit, stop);
    if (!text && isPrimaryTheSelectionOf(element.processIdentifier)) {
        // PRIMARY set before the program's last press may no longer be what it shows selected, so it is not
        // handed on as the selection; but a password field's mask is, to be refused. A field keeps PRIMARY
        // as a click widens its selection and through a click on its own window, so its mask often reads
        // as stale, and the copy that would follow would reach the field and put the mask on the clipboard.
        // Of a stale PRIMARY only as much is read as a mask can take, so that a large one delays no copy.
        const bool isCurrent = m_primaryFreshness.isCurrentFor(element.processIdentifier);
        std::optional<QString> primary;
        if (isCurrent)
            primary = co_await m_primary.text(stop);
        else
            primary = co_await m_primary.textOfAtMost(longestMaskSize, stop);
        if (isCurrent || (primary && isMaskedPassword(*primary)))
            text = std::move(primary);
    }
    if (!text)
        throw AXError::cannotComplete;
    co_return *text;
}

bool SystemAccessibilityBridge::isPrimaryTheSelectionOf(qint64 processIdentifier) const
{
    // PRIMARY outlives the focus: most of the time it is what was once selected in some other program.
    const xcb_window_t owner = m_primary.owner();
    // Chromium, and whatever is built on it, puts a selected password there in the clear and unmarked. It
    // does refuse to copy one, so it is read through the clipboard.
    return m_x.processOf(owner) == processIdentifier &&
           m_x.property(owner, "WM_NAME") != "Chromium clipboard";
}

} // namespace quillory
