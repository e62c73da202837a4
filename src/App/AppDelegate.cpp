#include "App/AppDelegate.h"

#include <QCoreApplication>

namespace quillory {

namespace {

/// Cancelled tasks unwind on later turns of the event loop, and put back what they have borrowed as they go.
void letCancelledTasksUnwind()
{
    constexpr int deepestChain = 16;
    for (int turn = 0; turn < deepestChain; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int AppDelegate::run()
{
    if (!m_instance.claim())
        return EXIT_SUCCESS;

    m_environment.emplace();
    m_instance.onReopen = [this] { m_environment->openSettings(); };
    m_signals.onSuspension = [this](const auto& suspend) { m_environment->withoutHotKeys(suspend); };
    m_environment->start();

    const int status = QCoreApplication::exec();

    m_instance.onReopen = nullptr;
    m_signals.onSuspension = nullptr;
    m_environment->shutdown();
    letCancelledTasksUnwind();
    m_environment.reset();
    letCancelledTasksUnwind();
    return status;
}

} // namespace quillory
