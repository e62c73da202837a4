#pragma once

#include <QCoro/QCoroTask>

#include <stop_token>

namespace quillory {

/// A coroutine on the main thread. It starts eagerly and may be awaited once.
///
/// Take every parameter by value, the std::stop_token last. `co_return x` moves from x even through a
/// reference, so return a copy of a member. Await only the primitives of Support/, never a Qt signal or
/// object: they resume on a later turn of the event loop and throw CancellationError once the token is
/// stopped, which is what lets a task outlive its owner.
template <class T = void>
using Task = QCoro::Task<T>;

/// Thrown through a cancelled task. By then its owner may be gone, so a handler that catches everything
/// must look at the token before it touches `this`.
struct CancellationError {};

inline void throwIfCancelled(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw CancellationError{};
}

/// Continues on a later turn of the event loop.
Task<> nextTurn(std::stop_token stop);

} // namespace quillory
