#pragma once

#include "Linux/Desktop/AccessibilityBus.h"
#include "System/Permissions/PermissionsBridging.h"

namespace quillory {

/// X11 has no permissions to grant: a thing is allowed where it can be done. No desktop setting is changed.
class SystemPermissionsBridge final : public PermissionsBridging {
public:
    explicit SystemPermissionsBridge(AccessibilityBus& bus);

    bool isAccessibilityTrusted() override;
    bool isScreenCaptureGranted() override;
    /// Opens the nearest panel of this desktop's own settings.
    bool openURL(const QUrl& address) override;

private:
    AccessibilityBus& m_bus;
    QObject m_observer;
};

} // namespace quillory
