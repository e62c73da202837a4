/*
 * Captures a screen area through the bridge, once the selection and the screen recording
 * permission have passed its checks.
 */
#pragma once

#include "System/Permissions/PermissionsManaging.h"
#include "System/ScreenCapture/ScreenCaptureKitBridging.h"
#include "System/ScreenCapture/ScreenCaptureService.h"

namespace quillory {

class ScreenCaptureKitEngine final : public ScreenCaptureService {
public:
    ScreenCaptureKitEngine(const PermissionsManaging& permissionsManager, ScreenCaptureKitBridging& bridge,
                           qint64 currentProcessID);

    Task<QImage> capture(ScreenAreaSelection selection, std::stop_token stop) override;

private:
    // Held by reference, like the bridge: both must outlive the engine and its running captures.
    const PermissionsManaging& m_permissionsManager;
    ScreenCaptureKitBridging& m_bridge;
    qint64 m_currentProcessID;
};

} // namespace quillory
