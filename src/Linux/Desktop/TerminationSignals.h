#pragma once

#include <QSocketNotifier>
#include <functional>

namespace quillory {

/// Brings SIGTERM, SIGINT and SIGHUP to the event loop, so that they end the program in good order. A second
/// one of a kind ends it at once. At most one may exist.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();

private:
    QSocketNotifier m_notifier;
};

} // namespace quillory
