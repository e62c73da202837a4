/*
 * Joins a waiting coroutine with its outcome: whichever of settle() and await_suspend() comes
 * second finds both set and queues the resumption on the application's thread.
 */
#include "Support/Continuation.h"

#include <QCoreApplication>

namespace quillory::detail {

void Rendezvous::Awaiter::await_suspend(std::coroutine_handle<> waiter) const
{
    const std::scoped_lock lock(rendezvous->m_mutex);
    rendezvous->m_waiter = waiter;
    rendezvous->resumeIfReady();
}

// The caller holds m_mutex.
void Rendezvous::resumeIfReady()
{
    auto* application = QCoreApplication::instance();
    if (m_isSettled && m_waiter && application)
        QMetaObject::invokeMethod(
            application, [waiter = m_waiter] { waiter.resume(); }, Qt::QueuedConnection);
}

} // namespace quillory::detail
