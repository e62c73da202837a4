/*
 * Checks when launching at login is switched on by default and which hint follows from a status or
 * a failure. The bridge's `current` plays the system's status, while the preferences carry what
 * one service instance leaves for the next.
 */
#include "System/LoginItem/LoginItemService.h"
#include "Platform/Preferences.h"
#include "support/FakeLoginItemBridge.h"
#include "support/Testing.h"

namespace quillory {
namespace {

struct LoginItemServiceTest : testing::Test {
    FakeLoginItemBridge bridge;
    Preferences preferences;
    LoginItemService service{bridge, preferences};
};

TEST_F(LoginItemServiceTest, TheDefaultIsAppliedAtTheFirstLaunchThatCanAndNeverAgain)
{
    bridge.current = LoginItemStatus::notFound;
    // An unavailable item does not use up the one default, so the next call can still apply it.
    service.applyDefaultOnce();
    EXPECT_EQ(service.hintKey(), "settings.general.login.unavailable");

    bridge.current = LoginItemStatus::notRegistered;
    service.applyDefaultOnce();
    EXPECT_TRUE(service.isEnabled());

    service.setEnabled(false);
    // A new service on the same preferences acts as a later launch and must respect that the item
    // was switched off.
    LoginItemService(bridge, preferences).applyDefaultOnce();
    EXPECT_EQ(bridge.current, LoginItemStatus::notRegistered);
}

TEST_F(LoginItemServiceTest, AnItemThatTheDesktopDisabledIsLeftToItsSettings)
{
    bridge.current = LoginItemStatus::requiresApproval;
    service.applyDefaultOnce();
    service.setEnabled(false);
    EXPECT_EQ(bridge.settingsOpened, 0);
    // Enabling is what opens the settings; the default and disabling leave them closed.
    service.setEnabled(true);
    EXPECT_EQ(bridge.settingsOpened, 1);
    EXPECT_EQ(service.hintKey(), "settings.general.login.approval");
}

TEST_F(LoginItemServiceTest, AFailureShowsUntilTheStatusChanges)
{
    bridge.refuses = true;
    service.setEnabled(true);
    service.refresh();
    EXPECT_EQ(service.hintKey(), "settings.general.login.enable_error");

    bridge.current = LoginItemStatus::enabled;
    service.refresh();
    EXPECT_EQ(service.hintKey(), std::nullopt);
    service.setEnabled(false);
    EXPECT_EQ(service.hintKey(), "settings.general.login.disable_error");
}

} // namespace
} // namespace quillory
