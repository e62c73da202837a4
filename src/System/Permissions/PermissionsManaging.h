#pragma once

#include "Model/SystemPermission.h"

namespace quillory {

enum class PermissionStatus { granted, denied };

class PermissionsManaging {
public:
    virtual ~PermissionsManaging() = default;

    /// The last known states. Reading one inside an Observation follows it.
    virtual PermissionStatus accessibilityStatus() const = 0;
    virtual PermissionStatus screenRecordingStatus() const = 0;
    bool isAccessibilityGranted() const { return accessibilityStatus() == PermissionStatus::granted; }
    bool isScreenRecordingGranted() const { return screenRecordingStatus() == PermissionStatus::granted; }

    /// Each reads its state afresh, publishes it and returns it.
    virtual PermissionStatus checkAccessibility() = 0;
    virtual PermissionStatus checkScreenRecording() = 0;
    void refreshStatuses()
    {
        checkAccessibility();
        checkScreenRecording();
    }

    virtual void openSystemSettings(SystemPermission permission) = 0;
};

} // namespace quillory
