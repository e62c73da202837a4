/*
 * Reports two permissions from observable values that the test sets, both granted at first. The
 * status getters only read, while the check methods also count their calls, so a test can tell a
 * passive look from an explicit check. Requests to open the settings are recorded and nothing
 * opens.
 */
#pragma once

#include "Support/Observable.h"
#include "System/Permissions/PermissionsManaging.h"

#include <vector>

namespace quillory {

class FakePermissions final : public PermissionsManaging {
public:
    Observable<PermissionStatus> accessibility{PermissionStatus::granted};
    Observable<PermissionStatus> screenRecording{PermissionStatus::granted};
    int accessibilityChecks = 0;
    int screenRecordingChecks = 0;
    std::vector<SystemPermission> openedSettings;

    PermissionStatus accessibilityStatus() const override { return accessibility(); }
    PermissionStatus screenRecordingStatus() const override { return screenRecording(); }
    PermissionStatus checkAccessibility() override
    {
        ++accessibilityChecks;
        return accessibility();
    }
    PermissionStatus checkScreenRecording() override
    {
        ++screenRecordingChecks;
        return screenRecording();
    }
    void openSystemSettings(SystemPermission permission) override { openedSettings.push_back(permission); }
};

} // namespace quillory
