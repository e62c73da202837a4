#pragma once

#include "Linux/X11/XcbConnection.h"

#include <QImage>
#include <QRegion>
#include <QSet>

namespace quillory {

/// Puts a picture of the desktop together from its windows, so that any of them can be left out. What lies
/// below another window can only be read while the server keeps each in a buffer of its own: a compositor has
/// it do so, and otherwise beginBuffering() does. Blocks; for one thread at a time.
class DesktopPainter {
public:
    struct Request {
        /// In the root window's pixels.
        QRect area;
        QSet<qint64> excludedProcesses;
        /// Leaves out only those of their windows that bypass the window manager.
        bool keepsManagedWindows = false;
        bool hasCompositor = false;
    };

    /// Programs need a moment after this to draw their hidden parts.
    void beginBuffering();
    void endBuffering();

    /// Throws ScreenCaptureError.
    QImage paint(const Request& request) const;

private:
    /// The part of a window that shows in the picture.
    struct Layer {
        xcb_drawable_t drawable;
        QPoint origin;
        QRegion region;
        bool isTranslucent = false;
    };

    QList<xcb_window_t> topLevelWindows() const;
    QSet<xcb_window_t> framesOf(const QSet<qint64>& processes) const;
    std::optional<Layer> layerOf(xcb_window_t window, const Request& request) const;
    QRegion shapeOf(xcb_window_t window, QSize size) const;
    QImage pixelsOf(const Layer& layer) const;

    XcbConnection m_x{XcbConnection::Kind::separate};
    /// While buffering, a window below all others that shows the root's background.
    xcb_window_t m_ground = XCB_NONE;
};

} // namespace quillory
