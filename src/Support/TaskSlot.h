#pragma once

#include "Support/Task.h"

#include <functional>

namespace quillory {

/// Holds an object's one running task, and cancels it when it is replaced or the object goes away.
///
///     m_check.start([this](std::stop_token stop) { return check(stop); });
class TaskSlot {
public:
    using Body = std::function<Task<>(std::stop_token)>;

    TaskSlot() = default;
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { cancel(); }

    /// Runs `body` from a later turn of the event loop, unless it is cancelled before. `body` is kept until
    /// it ends, so it may be a coroutine lambda with captures. Only CancellationError may escape from it.
    void start(Body body);
    void cancel();
    bool isRunning() const { return m_source.stop_possible(); }

private:
    Task<> run(Body body, std::stop_token stop);

    std::stop_source m_source{std::nostopstate};
};

} // namespace quillory
