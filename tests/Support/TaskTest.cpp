/*
 * Steps asynchronous work through manual time and event turns to pin down when a task starts, how
 * it is replaced or stopped, and where its result or error surfaces. The time-based tests keep an
 * outcome pending and move a clock, whereas the worker test waits on a real thread.
 */
#include "Support/Deadline.h"
#include "Support/TaskSlot.h"
#include "Support/Worker.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QThread>

namespace quillory {
namespace {

TEST(TaskSlot, StartsOnALaterTurnAndReplacesItsTask)
{
    ManualClock clock;
    QStringList log;
    TaskSlot slot;
    const auto start = [&](const QString& name) {
        slot.start([&, name](std::stop_token stop) -> Task<> {
            log << name + " began";
            co_await clock.sleep(1s, stop);
            log << name + " ended";
        });
    };

    start("never");
    // Replaces the first task before an event turn has started it, so "never began" is not logged.
    start("first");
    EXPECT_TRUE(log.isEmpty());
    clock.advance(999ms);
    // At this point "first" has slept 999 of its 1000 ms; being replaced stops it short of its
    // second log entry.
    start("second");
    clock.advance(999ms);
    EXPECT_TRUE(slot.isRunning());
    clock.advance(1ms);

    EXPECT_EQ(log, QStringList({"first began", "second began", "second ended"}));
    EXPECT_FALSE(slot.isRunning());
}

TEST(TaskSlot, ATaskThatOutlivesItsOwnerTouchesNothing)
{
    const Continuation<int> reply;
    int received = 0;
    {
        TaskSlot slot;
        slot.start([&](std::stop_token stop) -> Task<> { received = co_await reply.wait(stop); });
        drainEvents();
        // The value is ready, but the slot is destroyed before an event turn can deliver it, so
        // the assignment to `received` does not happen.
        reply.resume(7);
    }
    drainEvents();
    EXPECT_EQ(received, 0);
}

TEST(Deadline, TheFirstToFinishWinsAndTheWorkIsStopped)
{
    ManualClock clock;
    std::stop_token given;
    const auto race = [&](Duration needed, std::stop_token stop) {
        const auto work = [&, needed](std::stop_token inner) -> Task<int> {
            given = inner;
            co_await clock.sleep(needed, inner);
            co_return 42;
        };
        return Outcome(withDeadline<int>(clock, 30s, work, stop));
    };

    const auto quick = race(29s, {});
    clock.advance(29s);
    EXPECT_EQ(quick.get(), 42);

    const auto slow = race(31s, {});
    clock.advance(30s);
    EXPECT_THROW(slow.get(), DeadlineExceeded);
    EXPECT_TRUE(given.stop_requested());

    std::stop_source caller;
    // One second is well within the 30 s deadline and the clock stands still, so the caller's stop
    // is what ends this work.
    const auto cancelled = race(1s, caller.get_token());
    caller.request_stop();
    EXPECT_FALSE(cancelled.isDone()) << "nothing resumes inside request_stop()";
    EXPECT_TRUE(given.stop_requested());
    EXPECT_THROW(cancelled.get(), CancellationError);
}

TEST(Worker, BringsResultsAndErrorsBackFromAnotherThread)
{
    EXPECT_NE(await(runOnWorker([] { return QThread::currentThread(); }, {})), QThread::currentThread());
    EXPECT_THROW(await(runOnWorker([] { throw std::range_error("no"); }, {})), std::range_error);
}

TEST(SteadyClock, SleepEndsOrIsCancelled)
{
    SteadyClock clock;
    await(clock.sleep(1ms, {}));

    std::stop_source source;
    // Even the longest duration must stay pending until stopped, rather than end at once through
    // overflow.
    const Outcome forever(clock.sleep(Duration::max(), source.get_token()));
    drainEvents();
    source.request_stop();
    EXPECT_THROW(forever.get(), CancellationError);
}

} // namespace
} // namespace quillory
