/*
 * Gives each started task its own stop source; the slot counts as running while it holds a source
 * that has a state.
 */
#include "Support/TaskSlot.h"

#include <QtGlobal>

#include <utility>

namespace quillory {

void TaskSlot::start(Body body)
{
    cancel();
    m_source = std::stop_source();
    run(std::move(body), m_source.get_token());
}

void TaskSlot::cancel()
{
    std::exchange(m_source, std::stop_source(std::nostopstate)).request_stop();
}

Task<> TaskSlot::run(Body body, std::stop_token stop)
{
    try {
        co_await nextTurn(stop);
        co_await body(stop);
    } catch (const CancellationError&) {
        // The ordinary way for a task to end.
    } catch (...) {
        Q_ASSERT_X(stop.stop_requested(), "TaskSlot", "an error escaped from a task");
    }
    // A stopped task may have been replaced or have outlived the slot, so only an unstopped one
    // may touch m_source.
    if (!stop.stop_requested())
        m_source = std::stop_source(std::nostopstate);
}

} // namespace quillory
