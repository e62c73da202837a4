/*
 * Implements a clock that moves by hand: sleepers wait in a map ordered by wake-up time until
 * advance() reaches them.
 */
#include "support/ManualClock.h"

#include "support/Waiting.h"

namespace quillory {

Task<> ManualClock::sleep(Duration duration, std::stop_token stop)
{
    if (duration <= 0ms)
        return nextTurn(stop);
    return m_sleepers.emplace(m_awakeTime + duration, Continuation<>())->second.wait(stop);
}

void ManualClock::advance(Duration duration)
{
    const Duration end = m_awakeTime + duration;
    drainEvents();
    // Draining after each wake-up lets the woken code sleep again within the same advance:
    // repeated 40 ms sleeps, advanced by 100 ms, wake at 40 and 80.
    while (!m_sleepers.empty() && m_sleepers.begin()->first <= end) {
        const auto sleeper = m_sleepers.extract(m_sleepers.begin());
        m_awakeTime = sleeper.key();
        sleeper.mapped().resume();
        drainEvents();
    }
    m_awakeTime = end;
}

} // namespace quillory
