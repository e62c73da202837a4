#pragma once

#include "Support/Clock.h"
#include "Support/Continuation.h"

namespace quillory {

struct DeadlineExceeded {};

namespace detail {

template <class T, class Work>
Task<> reportOutcome(Work work, std::stop_token stop, Continuation<T> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work(stop);
            outcome.resume();
        } else {
            outcome.resume(co_await work(stop));
        }
    } catch (...) {
        outcome.fail(std::current_exception());
    }
}

template <class T>
Task<> reportDeadline(Task<> timer, Continuation<T> outcome)
{
    co_await timer;
    outcome.fail(DeadlineExceeded{});
}

} // namespace detail

/// Races `work(stop_token)` against a timer and cancels the loser. Throws DeadlineExceeded if the timer
/// wins, without waiting for the work to wind down: `work` must own what it uses.
template <class T, class Work>
Task<T> withDeadline(Clock& clock, Duration limit, Work work, std::stop_token stop)
{
    struct Race {
        std::stop_source source;
        ~Race() { source.request_stop(); }
    } race;
    const std::stop_callback forward(stop, [&race] { race.source.request_stop(); });

    const Continuation<T> outcome;
    detail::reportDeadline<T>(clock.sleep(limit, race.source.get_token()), outcome);
    detail::reportOutcome<T>(std::move(work), race.source.get_token(), outcome);
    co_return co_await outcome.wait(stop);
}

} // namespace quillory
