#pragma once

#include "Linux/Desktop/AccessibilityBus.h"
#include "Linux/Desktop/AtSpiQuery.h"
#include "Platform/SecureInputStatus.h"
#include "Platform/Workspace.h"
#include "Support/Observable.h"
#include "Support/Worker.h"

#include <QDBusMessage>

namespace quillory {

/// Follows the focus events of AT-SPI, to know whether the keyboard is in a password field. Its answer
/// changes with them and with the frontmost application, so it is followed where the workspace tells of that.
class SystemSecureInputStatus final : public QObject, public SecureInputStatus {
    Q_OBJECT

public:
    SystemSecureInputStatus(AccessibilityBus& bus, const Workspace& workspace);

    bool isActive() const override;
    bool isFollowed() const override { return m_workspace.announcesActivations(); }
    std::optional<QString> ownerName() const override;

    const AtSpiQuery::LastFocused& lastFocused() const { return m_lastFocused; }

private Q_SLOTS:
    void handleFocusEvent(const QDBusMessage& event);
    void handleNameOwnerChange(const QString& name);

private:
    void listen(QDBusConnection bus);
    /// Learns whether the focused control is a password field. `find` names it, on a worker.
    void examine(std::function<AXElement(const AtSpiQuery&)> find);

    AccessibilityBus& m_bus;
    const Workspace& m_workspace;
    AtSpiQuery::LastFocused m_lastFocused;
    /// The control of the latest event, which is being examined or has been.
    AXElement m_focused;
    bool m_isPasswordField = false;
    /// Tells the readers of isActive() of whatever may have changed its answer.
    ChangeSource m_changes;
    /// Its own, so that a stalled program cannot use up the threads that a capture needs.
    SerialQueue m_worker;
    TaskSlot m_examination;
};

} // namespace quillory
