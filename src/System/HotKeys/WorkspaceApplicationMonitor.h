/*
 * Adapts the workspace to the monitoring interface; the workspace is only referenced and must
 * outlive the monitor.
 */
#pragma once

#include "Platform/Workspace.h"
#include "System/HotKeys/ActiveApplicationMonitoring.h"

namespace quillory {

class WorkspaceApplicationMonitor final : public ActiveApplicationMonitoring {
public:
    explicit WorkspaceApplicationMonitor(const Workspace& workspace) : m_workspace(workspace) {}

    std::optional<ActiveApplication> frontmostApplication() const override;
    void startMonitoring(Handler onActivation) override;
    void stopMonitoring() override { m_observer.reset(); }

private:
    const Workspace& m_workspace;
    // The context of the connection: destroying it disconnects the handler, which also happens
    // when the monitor goes.
    std::optional<QObject> m_observer;
};

} // namespace quillory
