/*
 * Captures part or all of a screen as an image painted from the X server's windows. Both entry
 * points turn screen coordinates into server pixels and pass a request to `paint`, which runs the
 * painter on a serial queue. Without a compositor the windows must first be buffered and redrawn,
 * so `paint` waits for that, and a countdown restarted by each such request ends the buffering.
 */
#include "Linux/X11/SystemScreenCaptureKitBridge.h"

#include "Platform/ScreenCoordinates.h"
#include "System/ScreenCapture/ScreenCaptureError.h"

#include <QCoreApplication>
#include <QScreen>

namespace quillory {

namespace {

constexpr Duration timeToRedraw = 150ms;
constexpr Duration bufferingAfterLastUse = 1s;

const QScreen& screenOf(quint32 displayID)
{
    if (const QScreen* screen = screenWithDisplayID(displayID))
        return *screen;
    throw ScreenCaptureError::displayNotFound(displayID);
}

/// Qt scales the size of a screen, but leaves its origin in the server's pixels.
QPoint pixelAt(const QScreen& screen, QPointF local)
{
    // With an origin of (1920, 0) and a ratio of 2, the local point (100, 50) becomes (2120, 100).
    return screen.geometry().topLeft() + (local * screen.devicePixelRatio()).toPoint();
}

} // namespace

SystemScreenCaptureKitBridge::SystemScreenCaptureKitBridge(const WindowSystem& windowSystem, Clock& clock)
    : m_windowSystem(windowSystem)
    , m_clock(clock)
{}

Task<QImage> SystemScreenCaptureKitBridge::captureImage(quint32 displayID, QRectF sourceRect, QSize pixelSize,
                                                        QSet<qint64> excludingProcessIDs,
                                                        std::stop_token stop)
{
    const QScreen& screen = screenOf(displayID);
    const DesktopPainter::Request request{.area = {pixelAt(screen, sourceRect.topLeft()), pixelSize},
                                          .excludedProcesses = excludingProcessIDs};
    // The ratio is read before the first wait, so `screen` is not touched afterwards, when the
    // monitor may be gone.
    co_return co_await paint(request, screen.devicePixelRatio(), stop);
}

Task<QImage> SystemScreenCaptureKitBridge::picture(quint32 displayID, std::stop_token stop)
{
    const QScreen& screen = screenOf(displayID);
    const DesktopPainter::Request request{
        .area = {pixelAt(screen, {}), screen.size() * screen.devicePixelRatio()},
        .excludedProcesses = {QCoreApplication::applicationPid()},
        .keepsManagedWindows = true};
    co_return co_await paint(request, screen.devicePixelRatio(), stop);
}

Task<QImage> SystemScreenCaptureKitBridge::paint(DesktopPainter::Request request, double scale,
                                                 std::stop_token stop)
{
    request.hasCompositor = m_windowSystem.hasCompositor();
    if (!request.hasCompositor)
        co_await keepWindowsBuffered(stop);
    co_return co_await m_queue.run(
        [this, request, scale] {
            QImage image = painter().paint(request);
            image.setDevicePixelRatio(scale);
            return image;
        },
        stop);
}

Task<> SystemScreenCaptureKitBridge::keepWindowsBuffered(std::stop_token stop)
{
    // The countdown starts over before the wait below, so that one left from an earlier request
    // does not end the buffering meanwhile.
    m_release.start([this](std::stop_token release) { return endBufferingLater(release); });
    // Only the first request sets the time. If it comes at 10.00 s, one at 10.10 s waits 50 ms and
    // one at 10.20 s not at all.
    if (!m_buffersReady) {
        m_buffersReady = m_clock.uptime() + timeToRedraw;
        m_queue.post([this] { painter().beginBuffering(); });
    }
    if (const Duration remaining = *m_buffersReady - m_clock.uptime(); remaining > 0ms)
        co_await m_clock.sleep(remaining, stop);
}

Task<> SystemScreenCaptureKitBridge::endBufferingLater(std::stop_token stop)
{
    co_await m_clock.sleep(bufferingAfterLastUse, stop);
    // No wait may come between these two steps. The next request then finds no time set, and posts
    // its `beginBuffering` behind this `endBuffering`.
    m_buffersReady.reset();
    m_queue.post([this] { painter().endBuffering(); });
}

DesktopPainter& SystemScreenCaptureKitBridge::painter()
{
    return m_painter ? *m_painter : m_painter.emplace();
}

} // namespace quillory
