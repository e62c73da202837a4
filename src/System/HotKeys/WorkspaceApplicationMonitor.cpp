/*
 * Reports the workspace's frontmost application in the form that the exclusions use, on request
 * and after each activation.
 */
#include "System/HotKeys/WorkspaceApplicationMonitor.h"

namespace quillory {

std::optional<ActiveApplication> WorkspaceApplicationMonitor::frontmostApplication() const
{
    const auto application = m_workspace.frontmostApplication();
    if (!application || !application->bundleIdentifier)
        return std::nullopt;
    return ActiveApplication{*application->bundleIdentifier, application->isTerminal};
}

void WorkspaceApplicationMonitor::startMonitoring(Handler onActivation)
{
    // Emplacing destroys the earlier observer and with it its connection, so one handler at most
    // is connected.
    QObject::connect(
        &m_workspace, &Workspace::didActivateApplication, &m_observer.emplace(),
        [this, onActivation = std::move(onActivation)] { onActivation(frontmostApplication()); });
}

} // namespace quillory
