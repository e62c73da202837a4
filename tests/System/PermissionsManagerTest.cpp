/*
 * Checks that cached permissions are read again on each of three signals, and that each permission
 * opens its own settings page. The bridge holds the true state, which the tests change behind the
 * manager's back.
 */
#include "System/Permissions/PermissionsManager.h"
#include "support/FakeWorkspace.h"
#include "support/Testing.h"

#include <QGuiApplication>

namespace quillory {
namespace {

struct FakePermissionsBridge final : PermissionsBridging {
    bool isTrusted = true;
    bool canCapture = false;
    QStringList opened;

    bool isAccessibilityTrusted() override { return isTrusted; }
    bool isScreenCaptureGranted() override { return canCapture; }
    bool openURL(const QUrl& address) override
    {
        // Keeps the query alone, which is the part that tells the two pages apart.
        opened << address.query();
        return true;
    }
};

TEST(PermissionsManager, ReadsBothAgainOnEveryActivation)
{
    FakePermissionsBridge bridge;
    FakeWorkspace workspace;
    PermissionsManager manager(bridge, workspace);
    const std::function<void()> occasions[] = {
        [&] { workspace.bringToFront(RunningApplication{100}); },
        [] { Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive); },
        [&] { bridge.onChange(); },
    };
    for (const auto& occasion : occasions) {
        // The two flags start out opposite, so swapping them changes both at once.
        std::swap(bridge.isTrusted, bridge.canCapture);
        // The manager must still report the old value here; otherwise the check after the signal
        // would prove nothing about it.
        EXPECT_NE(manager.isAccessibilityGranted(), bridge.isTrusted);
        occasion();
        EXPECT_EQ(manager.isAccessibilityGranted(), bridge.isTrusted);
        EXPECT_EQ(manager.isScreenRecordingGranted(), bridge.canCapture);
    }

    manager.openSystemSettings(SystemPermission::accessibility);
    manager.openSystemSettings(SystemPermission::screenRecording);
    EXPECT_THAT(bridge.opened, testing::ElementsAre("Privacy_Accessibility", "Privacy_ScreenCapture"));
}

} // namespace
} // namespace quillory
