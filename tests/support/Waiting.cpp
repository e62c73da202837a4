#include "support/Waiting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace quillory {

void drainEvents()
{
    // Bounded, because a running animation always has more to do.
    for (int turn = 0; turn < 1000; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            return;
    }
}

bool waitUntil(const std::function<bool()>& condition, Duration limit)
{
    // A condition outside this process sends no event, so look at it every so often.
    QTimer poll;
    poll.start(5ms);
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace quillory
