/*
 * Turns signals into calls on the event loop. The handler only sets a flag for the kind of signal
 * and writes to an eventfd, whose notifier then has handlePending() do the work outside the
 * handler.
 */
#include "Linux/Desktop/ProcessSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quillory {

namespace {

// A signal handler can reach nothing but globals.
std::atomic<int> wakeDescriptor = -1;
std::atomic<bool> isTerminationPending = false;
std::atomic<bool> isSuspensionPending = false;

void wakeEventLoop(int number)
{
    // The write may change errno under the code that was interrupted, so it is put back.
    const int interrupted = errno;
    (number == SIGTSTP ? isSuspensionPending : isTerminationPending) = true;
    eventfd_write(wakeDescriptor, 1);
    errno = interrupted;
}

void catchOnce(int number)
{
    struct sigaction action{};
    action.sa_handler = wakeEventLoop;
    // SA_RESETHAND restores the default action as the handler is entered, so a second Ctrl+C ends
    // the program even if the event loop hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(number, &action, nullptr);
}

bool isIgnored(int number)
{
    struct sigaction inherited{};
    sigaction(number, nullptr, &inherited);
    return inherited.sa_handler == SIG_IGN;
}

void suspend()
{
    // Having been caught once, it now does what it usually does.
    raise(SIGTSTP);
    catchOnce(SIGTSTP);
}

} // namespace

ProcessSignals::ProcessSignals(std::function<void()> onTermination)
    : m_onTermination(std::move(onTermination))
    , m_notifier(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read)
{
    // The descriptor has to be in place before the first handler is installed, or an early signal
    // would wake nobody.
    wakeDescriptor = int(m_notifier.socket());
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { handlePending(); });

    catchOnce(SIGTERM);
    catchOnce(SIGINT);
    catchOnce(SIGTSTP);
    // Whoever started us with it ignored, as nohup does, meant it.
    if (!isIgnored(SIGHUP))
        catchOnce(SIGHUP);
}

ProcessSignals::~ProcessSignals()
{
    m_notifier.setEnabled(false);
    // The global becomes -1 before the descriptor is closed.
    close(wakeDescriptor.exchange(-1));
}

void ProcessSignals::handlePending()
{
    // Reading sets the counter back to 0; otherwise the notifier would keep firing. Several
    // signals may share one wake-up, so the flags tell which kinds came.
    eventfd_t count = 0;
    eventfd_read(wakeDescriptor, &count);
    if (isSuspensionPending.exchange(false))
        onSuspension ? onSuspension(suspend) : suspend();
    if (isTerminationPending.exchange(false))
        m_onTermination();
}

} // namespace quillory
