#pragma once

#include "Support/Continuation.h"
#include "Support/TaskSlot.h"

#include <QDBusConnection>
#include <QObject>
#include <vector>

namespace quillory {

/// Our connection to the desktop's AT-SPI bus. It is made off the main thread, and made again when the bus
/// has come back.
class AccessibilityBus final : public QObject {
    Q_OBJECT

public:
    AccessibilityBus();
    ~AccessibilityBus() override;

    /// Whether the bus answered when it was last tried. Until the first attempt ends it is taken to, so that
    /// a shortcut pressed just after the start waits for it instead of failing.
    bool isAvailable() const { return m_isAvailable; }
    /// Tries again if there is no connection.
    void refresh();
    /// Waits for an attempt that is under way. Throws AXError when there is no bus.
    Task<QDBusConnection> connection(std::stop_token stop);

Q_SIGNALS:
    void connected(const QDBusConnection& connection);
    void availabilityChanged();

private:
    Task<> attempt(std::stop_token stop);

    /// Qt keeps a connection under its name, for the whole process.
    QString m_name;
    bool m_isAvailable = true;
    bool m_isConnecting = false;
    std::vector<Continuation<>> m_waiters;
    TaskSlot m_attempt;
};

} // namespace quillory
