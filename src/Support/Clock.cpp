/*
 * Reads wall time from Qt and the two steady counts from the system, and builds sleep from a
 * single-shot QTimer that resumes a Continuation.
 */
#include "Support/Clock.h"

#include "Support/Continuation.h"

#include <QTimer>

#include <algorithm>
#include <ctime>
#include <limits>

namespace quillory {

namespace {

Duration read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    // Whole milliseconds, rounded down: 2 s and 3,999,999 ns give 2003 ms.
    return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec / 1'000'000);
}

} // namespace

QDateTime SteadyClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

Duration SteadyClock::uptime() const
{
    // Unlike std::chrono::steady_clock, this goes on counting while the machine sleeps.
    return read(CLOCK_BOOTTIME);
}

Duration SteadyClock::awakeTime() const
{
    return read(CLOCK_MONOTONIC);
}

Task<> SteadyClock::sleep(Duration duration, std::stop_token stop)
{
    const Continuation<> elapsed;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([elapsed] { elapsed.resume(); });
    // A negative duration becomes 0, and one above the int range is cut to its maximum, about 24.8
    // days.
    timer.start(std::clamp(duration, 0ms, Duration(std::numeric_limits<int>::max())));
    co_await elapsed.wait(stop);
}

} // namespace quillory
