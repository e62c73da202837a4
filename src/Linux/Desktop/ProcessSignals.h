#pragma once

#include <QSocketNotifier>
#include <functional>

namespace quillory {

/// Brings the signals that end or suspend the program to the event loop, so that it can do so in good order.
/// A second one of a kind takes effect at once. At most one may exist.
class ProcessSignals {
public:
    /// For SIGTERM, SIGINT and SIGHUP.
    explicit ProcessSignals(std::function<void()> onTermination);
    ~ProcessSignals();

    /// For Ctrl+Z in a terminal. It is to call `suspend`, which returns when the program is continued.
    std::function<void(const std::function<void()>& suspend)> onSuspension;

private:
    void handlePending();

    std::function<void()> m_onTermination;
    QSocketNotifier m_notifier;
};

} // namespace quillory
