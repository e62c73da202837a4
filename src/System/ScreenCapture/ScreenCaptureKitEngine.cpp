/*
 * Checks a selection and the permission before it asks the bridge for the image, leaving this
 * process's windows out.
 */
#include "System/ScreenCapture/ScreenCaptureKitEngine.h"

namespace quillory {

ScreenCaptureKitEngine::ScreenCaptureKitEngine(const PermissionsManaging& permissionsManager,
                                               ScreenCaptureKitBridging& bridge, qint64 currentProcessID)
    : m_permissionsManager(permissionsManager)
    , m_bridge(bridge)
    , m_currentProcessID(currentProcessID)
{}

Task<QImage> ScreenCaptureKitEngine::capture(ScreenAreaSelection selection, std::stop_token stop)
{
    if (!selection.isValid())
        throw ScreenCaptureError::invalidSelection();
    // Uses the last published state, without asking the system again.
    if (!m_permissionsManager.isScreenRecordingGranted())
        throw ScreenCaptureError::permissionDenied();
    // An area large enough in points can still round to no pixels: 8 points at a scale of 0.05
    // give 0.4, hence 0.
    if (selection.pixelSize().isEmpty())
        throw ScreenCaptureError::invalidSelection();
    co_return co_await m_bridge.captureImage(selection.displayID, selection.selectedRectLocalTopLeft,
                                             selection.pixelSize(), {m_currentProcessID}, stop);
}

} // namespace quillory
