/*
 * Keeps a login item's status in memory; registering and unregistering change it at once, unless
 * the test has it refuse.
 */
#pragma once

#include "System/LoginItem/LoginItemBridging.h"

namespace quillory {

class FakeLoginItemBridge : public LoginItemBridging {
public:
    LoginItemStatus current = LoginItemStatus::notRegistered;
    bool refuses = false;
    int settingsOpened = 0;

    LoginItemStatus status() const override { return current; }
    bool registerItem() override { return become(LoginItemStatus::enabled); }
    bool unregisterItem() override { return become(LoginItemStatus::notRegistered); }
    void openSystemSettings() override { ++settingsOpened; }

private:
    bool become(LoginItemStatus status)
    {
        if (!refuses)
            current = status;
        // A refusal returns false and leaves the status as it was.
        return !refuses;
    }
};

} // namespace quillory
