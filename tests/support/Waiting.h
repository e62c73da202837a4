#pragma once

#include "Support/Clock.h"
#include "Support/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace quillory {

/// Runs the event loop until nothing is ready, which takes every task as far as it gets without time passing.
void drainEvents();

/// Runs the event loop until `condition` holds. The limit only turns a hang into a failure.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = 20s);

/// A running task as a test sees it.
template <class T = void>
class Outcome {
public:
    explicit Outcome(Task<T> task) { watch(std::move(task), m_state); }

    bool isDone() const { return m_state->value || m_state->error; }

    /// Waits for the task, and returns or throws what it did.
    T get() const
    {
        if (!waitUntil([this] { return isDone(); }, 60s))
            throw std::runtime_error("the task never finished");
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<T>)
            return *m_state->value;
    }

    /// Waits for the task, and returns the Error that it threw; nothing if it succeeded.
    template <class Error>
    std::optional<Error> error() const
    {
        try {
            get();
            return std::nullopt;
        } catch (const Error& error) {
            return error;
        }
    }

private:
    struct State {
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
        std::exception_ptr error;
    };

    static Task<> watch(Task<T> task, std::shared_ptr<State> state)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                state->value.emplace();
            } else {
                state->value.emplace(co_await task);
            }
        } catch (...) {
            state->error = std::current_exception();
        }
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

template <class T>
Outcome(QCoro::Task<T>) -> Outcome<T>;

template <class T>
T await(Task<T> task)
{
    return Outcome<T>(std::move(task)).get();
}

template <class Error, class T>
std::optional<Error> errorOf(Task<T> task)
{
    return Outcome<T>(std::move(task)).template error<Error>();
}

} // namespace quillory
