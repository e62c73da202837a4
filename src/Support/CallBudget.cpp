#include "Support/CallBudget.h"

namespace quillory {

CallBudget::CallBudget(BlockingClock& clock, std::chrono::milliseconds limit, const std::stop_token& caller)
    : m_forwarding(caller, [this] { m_source.request_stop(); })
    // The time starts here, not when the thread first runs.
    , m_timer([this, &clock, deadline = clock.now() + limit](const std::stop_token& isOver) {
        if (clock.sleepUntil(deadline, isOver)) {
            m_hasRunOut = true;
            m_source.request_stop();
        }
    })
{}

} // namespace quillory
