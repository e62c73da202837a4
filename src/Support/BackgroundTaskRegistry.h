#pragma once

#include "Support/TaskSlot.h"

#include <list>

namespace quillory {

/// Background work that lasts no longer than the application.
class BackgroundTaskRegistry {
public:
    /// Does nothing after cancelAll().
    void start(TaskSlot::Body body)
    {
        m_tasks.remove_if([](const TaskSlot& task) { return !task.isRunning(); });
        if (!m_isShutDown)
            m_tasks.emplace_back().start(std::move(body));
    }

    void cancelAll()
    {
        m_isShutDown = true;
        m_tasks.clear();
    }

    bool isShutDown() const { return m_isShutDown; }

private:
    std::list<TaskSlot> m_tasks;
    bool m_isShutDown = false;
};

} // namespace quillory
