#pragma once

#include "Platform/Workspace.h"
#include "Support/Observable.h"
#include "System/Permissions/PermissionsBridging.h"
#include "System/Permissions/PermissionsManaging.h"

#include <QObject>

namespace quillory {

/// Holds the state of both permissions, and reads it again whenever any application, this one included,
/// becomes active.
class PermissionsManager final : public PermissionsManaging {
public:
    PermissionsManager(PermissionsBridging& bridge, const Workspace& workspace);
    ~PermissionsManager() override;

    PermissionStatus accessibilityStatus() const override { return m_accessibilityStatus(); }
    PermissionStatus screenRecordingStatus() const override { return m_screenRecordingStatus(); }
    PermissionStatus checkAccessibility() override;
    PermissionStatus checkScreenRecording() override;
    void openSystemSettings(SystemPermission permission) override;

private:
    PermissionsBridging& m_bridge;
    Observable<PermissionStatus> m_accessibilityStatus;
    Observable<PermissionStatus> m_screenRecordingStatus;
    QObject m_observer;
};

} // namespace quillory
