/*
 * Keeps the published permission states in step with the system. Both are read once at
 * construction, then again when the bridge reports a change, when the workspace reports an
 * activated application, or when this application becomes active.
 */
#include "System/Permissions/PermissionsManager.h"

#include <QGuiApplication>

namespace quillory {

namespace {

PermissionStatus publish(Observable<PermissionStatus>& stored, bool isGranted)
{
    const auto status = isGranted ? PermissionStatus::granted : PermissionStatus::denied;
    stored = status;
    return status;
}

} // namespace

PermissionsManager::PermissionsManager(PermissionsBridging& bridge, const Workspace& workspace)
    : m_bridge(bridge)
{
    // Virtual calls from a constructor reach this class's own overrides, and the class is final,
    // so none further down is missed.
    refreshStatuses();
    m_bridge.onChange = [this] { refreshStatuses(); };
    QObject::connect(&workspace, &Workspace::didActivateApplication, &m_observer,
                     [this] { refreshStatuses(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_observer,
                     [this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             refreshStatuses();
                     });
}

PermissionsManager::~PermissionsManager()
{
    // The connections end with m_observer, but the bridge outlives this object and its callback
    // holds `this`, so it must be cleared by hand.
    m_bridge.onChange = nullptr;
}

PermissionStatus PermissionsManager::checkAccessibility()
{
    return publish(m_accessibilityStatus, m_bridge.isAccessibilityTrusted());
}

PermissionStatus PermissionsManager::checkScreenRecording()
{
    return publish(m_screenRecordingStatus, m_bridge.isScreenCaptureGranted());
}

void PermissionsManager::openSystemSettings(SystemPermission permission)
{
    const QString anchor =
        permission == SystemPermission::accessibility ? "Privacy_Accessibility" : "Privacy_ScreenCapture";
    m_bridge.openURL(QUrl("x-apple.systempreferences:com.apple.preference.security?" + anchor));
}

} // namespace quillory
