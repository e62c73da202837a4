#include "Linux/X11/EventLag.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(EventLag, ComparesTheServersTimesWithOurAwakeTimeModuloTheirCycle)
{
    /// Before an event is heard the machine is awake, then asleep, for so long; by the server's clock the
    /// event came `age` before it is heard.
    struct Event {
        Duration awake;
        Duration asleep;
        Duration age;
        Duration lag;
    };
    constexpr Duration halfCycle{qint64{1} << 31};
    const struct {
        const char* what;
        /// The server's time when our awake time is 0.
        xcb_timestamp_t serverTimeAtStart;
        std::vector<Event> events;
    } cases[] = {
        {"a suspend, which neither clock counts",
         5000,
         {{1s, 0ms, 0ms, 0ms}, {10ms, 1h, 0ms, 0ms}, {1s, 0ms, 250ms, 250ms}, {1s, 0ms, 3ms, 3ms}}},
        {"the two clocks half their cycle apart",
         xcb_timestamp_t(halfCycle.count() + 100),
         {{1s, 0ms, 0ms, 0ms}, {1s, 0ms, 250ms, 250ms}, {1s, 0ms, 0ms, 0ms}, {1s, 0ms, 30ms, 30ms}}},
        {"the server's clock wrapping around",
         0xffff'fe00,
         {{0ms, 0ms, 0ms, 0ms}, {1s, 0ms, 0ms, 0ms}, {1s, 0ms, 250ms, 250ms}, {1s, 0ms, 0ms, 0ms}}},
    };
    for (const auto& [what, serverTimeAtStart, events] : cases) {
        SCOPED_TRACE(what);
        ManualClock clock;
        EventLag lag(clock);
        for (std::size_t index = 0; index < events.size(); ++index) {
            const Event& event = events[index];
            clock.advance(event.awake);
            clock.suspend(event.asleep);
            const auto serverTime =
                xcb_timestamp_t(serverTimeAtStart + (clock.awakeTime() - event.age).count());
            EXPECT_EQ(lag.note(serverTime).count(), event.lag.count()) << "event " << index;
        }
    }
}

} // namespace
} // namespace quillory
