#include "Linux/Desktop/SystemSecureInputStatus.h"

#include <tuple>

namespace quillory {

namespace {

/// Nobody waits for the answer, and a program that has just opened a window is busy.
constexpr Duration examinationLimit = 2s;

bool isSameControl(const AXElement& left, const AXElement& right)
{
    return left.service == right.service && left.path == right.path;
}

} // namespace

SystemSecureInputStatus::SystemSecureInputStatus(AccessibilityBus& bus, const Workspace& workspace)
    : m_bus(bus)
    , m_workspace(workspace)
{
    connect(&bus, &AccessibilityBus::connected, this, &SystemSecureInputStatus::listen);
    connect(&workspace, &Workspace::didActivateApplication, this, [this] { m_changes.notify(); });
}

bool SystemSecureInputStatus::isActive() const
{
    m_changes.noteRead();
    if (!m_isPasswordField)
        return false;
    // A frozen program never says that it has lost the focus. One in a sandbox is on the bus under a process
    // that has no window, and has to be believed.
    const auto frontmost = m_workspace.frontmostApplication();
    return !frontmost || frontmost->processIdentifier == m_focused.processIdentifier ||
           !m_workspace.runningApplication(m_focused.processIdentifier);
}

std::optional<QString> SystemSecureInputStatus::ownerName() const
{
    const auto owner =
        isActive() ? m_workspace.runningApplication(m_focused.processIdentifier) : std::nullopt;
    return owner ? owner->displayName() : std::nullopt;
}

void SystemSecureInputStatus::listen(QDBusConnection bus)
{
    m_lastFocused.clear();
    m_focused = {};
    m_isPasswordField = false;
    m_changes.notify();

    bus.connect({}, {}, "org.a11y.atspi.Event.Object", "StateChanged", {"focused"}, {}, this,
                SLOT(handleFocusEvent(QDBusMessage)));
    bus.connect("org.freedesktop.DBus", {}, "org.freedesktop.DBus", "NameOwnerChanged", this,
                SLOT(handleNameOwnerChange(QString)));
    // Toolkits send only the events that someone has asked the registry for.
    auto request = QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                                  "org.a11y.atspi.Registry", "RegisterEvent");
    bus.send(request << "object:state-changed:focused");

    if (const auto frontmost = m_workspace.frontmostApplication())
        examine([pid = frontmost->processIdentifier](const AtSpiQuery& query) {
            return query.focusedElement(pid, {});
        });
}

void SystemSecureInputStatus::handleFocusEvent(const QDBusMessage& event)
{
    const AXElement element{.service = event.service(), .path = event.path()};
    if (event.arguments().value(1).toInt() == 0) {
        // It had the focus before we were listening.
        if (!m_lastFocused.contains(element.service))
            m_lastFocused[element.service] = element.path;
        if (isSameControl(element, m_focused)) {
            m_examination.cancel();
            m_isPasswordField = false;
            m_changes.notify();
        }
        return;
    }

    m_lastFocused[element.service] = element.path;
    // Told once the examination has ended, so that a move from one password field to another shows no gap.
    if (!isSameControl(element, m_focused)) {
        m_focused = element;
        m_isPasswordField = false;
    }
    examine([element](const AtSpiQuery& query) {
        return AXElement{query.processOf(element.service), element.service, element.path};
    });
}

void SystemSecureInputStatus::handleNameOwnerChange(const QString& name)
{
    // A program's own name changes hands twice: before it says anything, and when it leaves.
    m_lastFocused.remove(name);
    if (name == m_focused.service) {
        m_examination.cancel();
        m_isPasswordField = false;
        m_changes.notify();
    }
}

void SystemSecureInputStatus::examine(std::function<AXElement(const AtSpiQuery&)> find)
{
    m_examination.start([this, find = std::move(find)](std::stop_token stop) -> Task<> {
        try {
            const AtSpiQuery query(co_await m_bus.connection(stop), examinationLimit);
            const auto work = [query, find] {
                const AXElement element = find(query);
                return std::pair(element,
                                 !element.path.isEmpty() && query.role(element) == AXRole::secureTextField);
            };
            std::tie(m_focused, m_isPasswordField) = co_await m_worker.run(work, stop);
        } catch (AXError) {
            // Nothing is learnt. A capture asks for the role again before it reads.
        }
        m_changes.notify();
    });
}

} // namespace quillory
