#include "Support/Clock.h"

#include "Support/Continuation.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace quillory {

QDateTime SteadyClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

Duration SteadyClock::uptime() const
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

Task<> SteadyClock::sleep(Duration duration, std::stop_token stop)
{
    const Continuation<> elapsed;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([elapsed] { elapsed.resume(); });
    timer.start(std::clamp(duration, 0ms, Duration(std::numeric_limits<int>::max())));
    co_await elapsed.wait(stop);
}

} // namespace quillory
