#pragma once

#include "Linux/X11/DesktopPainter.h"
#include "Platform/WindowSystem.h"
#include "Presentation/Screenshot/DesktopBackdrop.h"
#include "Support/Clock.h"
#include "Support/TaskSlot.h"
#include "Support/Worker.h"
#include "System/ScreenCapture/ScreenCaptureKitBridging.h"

namespace quillory {

/// Reads the screen from the X server. Without a compositor it has the windows buffered from the first
/// request until shortly after the last, so the capture that ends a selection finds them ready.
class SystemScreenCaptureKitBridge final : public ScreenCaptureKitBridging, public DesktopBackdrop {
public:
    SystemScreenCaptureKitBridge(const WindowSystem& windowSystem, Clock& clock);

    Task<QImage> captureImage(quint32 displayID, QRectF sourceRect, QSize pixelSize,
                              QSet<qint64> excludingProcessIDs, std::stop_token stop) override;
    Task<QImage> picture(quint32 displayID, std::stop_token stop) override;

private:
    Task<QImage> paint(DesktopPainter::Request request, double scale, std::stop_token stop);
    Task<> keepWindowsBuffered(std::stop_token stop);
    Task<> endBufferingLater(std::stop_token stop);
    /// Only on the queue.
    DesktopPainter& painter();

    const WindowSystem& m_windowSystem;
    Clock& m_clock;
    /// When the programs will have drawn their hidden parts. Nothing while their windows are not buffered.
    std::optional<Duration> m_buffersReady;
    std::optional<DesktopPainter> m_painter;
    SerialQueue m_queue;
    TaskSlot m_release;
};

} // namespace quillory
