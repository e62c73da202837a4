/*
 * Carries a signal from its handler to the event loop: the handler adds one to an eventfd, the
 * notifier on that descriptor wakes the loop, and only there does the callback run. Handler,
 * lambda and destructor share the descriptor through one global.
 */
#include "Linux/Desktop/TerminationSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quillory {

namespace {

/// A signal handler can reach nothing but a global.
std::atomic<int> wakeDescriptor = -1;

void wakeEventLoop(int)
{
    // The handler may cut in between a failed call and the reading of its errno.
    const int interrupted = errno;
    eventfd_write(wakeDescriptor, 1);
    errno = interrupted;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : m_notifier(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read)
{
    // Set before the handlers are installed, since they write to it.
    wakeDescriptor = int(m_notifier.socket());
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        eventfd_t count = 0;
        eventfd_read(wakeDescriptor, &count);
        onSignal();
    });

    struct sigaction action{};
    action.sa_handler = wakeEventLoop;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        // Whoever started us with a signal ignored, as nohup does, meant it.
        struct sigaction inherited{};
        sigaction(number, nullptr, &inherited);
        if (number != SIGHUP || inherited.sa_handler != SIG_IGN)
            sigaction(number, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    m_notifier.setEnabled(false);
    close(wakeDescriptor.exchange(-1));
}

} // namespace quillory
