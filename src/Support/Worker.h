#pragma once

#include "Support/Continuation.h"

#include <QThreadPool>

#include <chrono>
#include <functional>

namespace quillory {

/// How long a worker thread waits for more work before it ends. Qt keeps one for 30 s, and with it the memory
/// it last used, while the program spends most of its life idle. Starting a thread costs far less than the
/// work that follows.
constexpr std::chrono::milliseconds idleWorkerLifetime{1000};

/// Runs blocking `work` on a thread of `pool` and yields its result, or its error, on the main thread.
/// Cancelling ends the wait but not the work, so `work` must own what it uses.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> runOnWorker(Work work, std::stop_token stop, QThreadPool& pool = *QThreadPool::globalInstance())
{
    const Continuation<T> outcome;
    pool.start(std::function<void()>([outcome, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                outcome.resume();
            } else {
                outcome.resume(work());
            }
        } catch (...) {
            outcome.fail(std::current_exception());
        }
    }));
    return outcome.wait(std::move(stop));
}

/// Runs blocking jobs off the main thread, one at a time and in order. Its destructor finishes them.
class SerialQueue {
public:
    SerialQueue()
    {
        m_pool.setMaxThreadCount(1);
        m_pool.setExpiryTimeout(int(idleWorkerLifetime.count()));
    }

    void post(std::function<void()> job) { m_pool.start(std::move(job)); }
    template <class Work>
    auto run(Work work, std::stop_token stop)
    {
        return runOnWorker(std::move(work), std::move(stop), m_pool);
    }
    void waitUntilIdle(std::chrono::milliseconds limit) { m_pool.waitForDone(int(limit.count())); }

private:
    QThreadPool m_pool;
};

} // namespace quillory
