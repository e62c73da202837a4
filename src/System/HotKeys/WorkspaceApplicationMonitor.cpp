#include "System/HotKeys/WorkspaceApplicationMonitor.h"

namespace quillory {

std::optional<QString> WorkspaceApplicationMonitor::frontmostBundleIdentifier() const
{
    const auto application = m_workspace.frontmostApplication();
    return application ? application->bundleIdentifier : std::nullopt;
}

void WorkspaceApplicationMonitor::startMonitoring(Handler onActivation)
{
    QObject::connect(
        &m_workspace, &Workspace::didActivateApplication, &m_observer.emplace(),
        [this, onActivation = std::move(onActivation)] { onActivation(frontmostBundleIdentifier()); });
}

} // namespace quillory
