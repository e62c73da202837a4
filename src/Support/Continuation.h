#pragma once

#include "Support/Task.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace quillory {

namespace detail {

/// Where one waiting coroutine meets the first outcome that arrives, in either order and from any thread.
class Rendezvous {
public:
    template <class Store>
    void settle(Store store)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_isSettled)
            return;
        m_isSettled = true;
        store();
        resumeIfReady();
    }

    struct Awaiter {
        Rendezvous* rendezvous;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) const;
        void await_resume() const noexcept {}
    };

private:
    void resumeIfReady();

    std::mutex m_mutex;
    bool m_isSettled = false;
    std::coroutine_handle<> m_waiter;
};

} // namespace detail

/// Turns a callback, a signal or another thread's result into something a task can await.
///
/// Copies share one outcome: the first resume() or fail() counts, from any thread. The one waiter always
/// continues on a later turn of the main event loop, never inside resume(), fail() or request_stop().
template <class T = void>
class Continuation {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    void resume(Value value) const
    {
        m_state->settle([&] { m_state->value.emplace(std::move(value)); });
    }
    void resume() const
        requires std::is_void_v<T>
    {
        resume(Value{});
    }
    void fail(std::exception_ptr error) const
    {
        m_state->settle([&] { m_state->error = std::move(error); });
    }
    template <class Error>
    void fail(Error error) const
    {
        fail(std::make_exception_ptr(std::move(error)));
    }

    /// Throws CancellationError once `stop` is requested, even if the outcome has arrived.
    Task<T> wait(std::stop_token stop) const { return waitFor(m_state, std::move(stop)); }

private:
    struct State : detail::Rendezvous {
        std::optional<Value> value;
        std::exception_ptr error;
    };

    static Task<T> waitFor(std::shared_ptr<State> state, std::stop_token stop)
    {
        const std::stop_callback wake(stop, [&state] { state->settle([] {}); });
        detail::Rendezvous::Awaiter outcome{state.get()};
        co_await outcome;
        throwIfCancelled(stop);
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*state->value);
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace quillory
