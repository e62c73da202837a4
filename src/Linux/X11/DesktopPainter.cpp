/*
 * Builds a picture of part of the screen from the pixels of the single windows. paint() goes
 * through the top-level windows from the top down, has layerOf() decide on each, and takes what
 * opaque ones cover from the region still to be filled. It then draws the layers from the bottom
 * up, fetching each one's pixels with pixelsOf(). Where no compositor runs, beginBuffering() has
 * to come before and endBuffering() after; m_ground tells whether buffering is on.
 */
#include "Linux/X11/DesktopPainter.h"

#include "System/ScreenCapture/ScreenCaptureError.h"

#include <QPainter>
#include <array>
#include <span>
#include <xcb/composite.h>
#include <xcb/shape.h>

namespace quillory {

// Does nothing if buffering is on already, or if the server does not answer or lacks Composite.
// m_ground then stays as it is, which keeps endBuffering() in step.
void DesktopPainter::beginBuffering()
{
    const auto root = m_x.reply(xcb_get_geometry_reply, xcb_get_geometry(m_x.get(), m_x.root()));
    if (m_ground != XCB_NONE || !root || !m_x.extension(xcb_composite_id))
        return;
    // In automatic mode the server goes on showing the windows on the screen by itself.
    xcb_composite_redirect_subwindows(m_x.get(), m_x.root(), XCB_COMPOSITE_REDIRECT_AUTOMATIC);

    m_ground = xcb_generate_id(m_x.get());
    // The values must stand in the order of their mask bits, the background before the override.
    // The latter keeps the window manager from framing or moving the window.
    const std::array<quint32, 2> attributes{XCB_BACK_PIXMAP_PARENT_RELATIVE, true};
    xcb_create_window(m_x.get(), XCB_COPY_FROM_PARENT, m_ground, m_x.root(), 0, 0, root->width, root->height,
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, attributes.data());
    // A new window starts on top of its siblings. Mapped before it is lowered, it would cover the
    // whole desktop.
    const quint32 lowest = XCB_STACK_MODE_BELOW;
    xcb_configure_window(m_x.get(), m_ground, XCB_CONFIG_WINDOW_STACK_MODE, &lowest);
    xcb_map_window(m_x.get(), m_ground);
    m_x.sync();
}

void DesktopPainter::endBuffering()
{
    if (m_ground == XCB_NONE)
        return;
    // Resetting m_ground makes a second call harmless and lets buffering begin again.
    xcb_destroy_window(m_x.get(), std::exchange(m_ground, XCB_NONE));
    xcb_composite_unredirect_subwindows(m_x.get(), m_x.root(), XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    m_x.sync();
}

QImage DesktopPainter::paint(const Request& request) const
{
    if (!m_x.extension(xcb_composite_id))
        throw ScreenCaptureError::captureFailed("no X server with the Composite extension");

    // From the top down, so that nothing is fetched that an opaque window hides.
    QList<Layer> layers;
    QRegion uncovered(request.area);
    const QSet<xcb_window_t> excludedFrames =
        request.keepsManagedWindows ? QSet<xcb_window_t>() : framesOf(request.excludedProcesses);
    QList<xcb_window_t> windows = topLevelWindows();
    // The server lists the windows from the bottom up, so the last is the topmost.
    while (!windows.isEmpty() && !uncovered.isEmpty()) {
        const xcb_window_t window = windows.takeLast();
        std::optional<Layer> layer =
            excludedFrames.contains(window) ? std::nullopt : layerOf(window, request);
        if (!layer)
            continue;
        // If an opaque window fills the left 60 of 100 columns, those below it get only the other
        // 40. A translucent one takes nothing away, as what lies beneath shows through.
        layer->region &= uncovered;
        if (!layer->isTranslucent)
            uncovered -= layer->region;
        layers.prepend(*layer);
    }
    // The wallpaper's pixmap has its corner at the root's, so the origin stays at 0,0.
    if (const auto wallpaper = m_x.number(m_x.root(), "_XROOTPMAP_ID"))
        layers.prepend({.drawable = *wallpaper, .region = uncovered});

    // Gray remains where no layer has pixels to give, such as where a window has closed meanwhile.
    QImage picture(request.area.size(), QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    // Layers are in the root's coordinates: for an area that starts at 1920,0, the root's pixel
    // 2000,50 lands on 80,50. The clip regions are moved likewise.
    painter.translate(-request.area.topLeft());
    for (const Layer& layer : std::as_const(layers)) {
        painter.setClipRegion(layer.region);
        painter.drawImage(layer.region.boundingRect().topLeft(), pixelsOf(layer));
    }
    painter.end();
    return picture;
}

QList<xcb_window_t> DesktopPainter::topLevelWindows() const
{
    const auto tree = m_x.reply(xcb_query_tree_reply, xcb_query_tree(m_x.get(), m_x.root()));
    if (!tree)
        throw ScreenCaptureError::captureFailed("the X server does not answer");
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + tree->children_len};
}

QSet<xcb_window_t> DesktopPainter::framesOf(const QSet<qint64>& processes) const
{
    QSet<xcb_window_t> frames;
    for (xcb_window_t window : m_x.numbers(m_x.root(), "_NET_CLIENT_LIST")) {
        // A window without a known process counts as 0, which must therefore not be among the
        // processes.
        if (!processes.contains(m_x.processOf(window).value_or(0)))
            continue;
        // The list names the programs' own windows, but paint() meets the frames that a window
        // manager puts around them. Going up to just below the root finds these.
        for (; window != XCB_NONE && window != m_x.root(); window = m_x.parentOf(window))
            frames.insert(window);
    }
    return frames;
}

std::optional<DesktopPainter::Layer> DesktopPainter::layerOf(xcb_window_t window,
                                                             const Request& request) const
{
    const auto attributes =
        m_x.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(m_x.get(), window));
    // Such windows have no pixels to read.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
        attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
        return std::nullopt;
    // The ground bypasses the window manager as well, and would vanish from the picture if our own
    // process were excluded.
    const bool mayBeExcluded =
        window != m_ground && (attributes->override_redirect || !request.keepsManagedWindows);
    if (mayBeExcluded && request.excludedProcesses.contains(m_x.processOf(window).value_or(0)))
        return std::nullopt;
    const auto geometry = m_x.reply(xcb_get_geometry_reply, xcb_get_geometry(m_x.get(), window));
    if (!geometry)
        return std::nullopt;

    // The position is that of the border's outer corner, while pixels and shape count from inside
    // it: at x 10 with a border of 2, the origin is 12.
    const QPoint origin(geometry->x + geometry->border_width, geometry->y + geometry->border_width);
    // Without a compositor the screen shows a window of depth 32 as opaque, and so does the
    // picture.
    return Layer{.drawable = window,
                 .origin = origin,
                 .region = shapeOf(window, {geometry->width, geometry->height}).translated(origin),
                 .isTranslucent = request.hasCompositor && geometry->depth == 32};
}

QRegion DesktopPainter::shapeOf(xcb_window_t window, QSize size) const
{
    const QRect bounds({}, size);
    if (!m_x.extension(xcb_shape_id))
        return bounds;
    const auto shape = m_x.reply(xcb_shape_get_rectangles_reply,
                                 xcb_shape_get_rectangles(m_x.get(), window, XCB_SHAPE_SK_BOUNDING));
    QRegion region;
    if (shape) {
        for (const xcb_rectangle_t& part :
             std::span(xcb_shape_get_rectangles_rectangles(shape.get()), shape->rectangles_len))
            region += QRect(part.x, part.y, part.width, part.height);
    }
    // The shape may take in the border, which is cut off here. If the server gives no answer the
    // region is empty, and nothing of the window is drawn.
    return region & bounds;
}

QImage DesktopPainter::pixelsOf(const Layer& layer) const
{
    // From the root's coordinates to the window's own, which the server expects.
    const QRect rect = layer.region.boundingRect().translated(-layer.origin);
    if (rect.isEmpty())
        return {};
    auto pixels =
        m_x.reply(xcb_get_image_reply,
                  xcb_get_image(m_x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, layer.drawable, qint16(rect.x()),
                                qint16(rect.y()), rect.width(), rect.height(), ~0U));
    // The window has closed meanwhile.
    if (!pixels)
        return {};

    QImage::Format format = QImage::Format_RGB32;
    if (layer.isTranslucent)
        format = QImage::Format_ARGB32_Premultiplied;
    else if (pixels->depth == 30)
        format = QImage::Format_RGB30;
    else if (pixels->depth == 16)
        format = QImage::Format_RGB16;
    else if (pixels->depth < 24)
        throw ScreenCaptureError::captureFailed(QString("a colour depth of %1 bits").arg(pixels->depth));

    // The server may pad each line: 101 pixels of 2 bytes make 202, padded to 204 where lines are
    // multiples of 4 bytes. Dividing the whole length gives the true step.
    const int bytesPerLine = xcb_get_image_data_length(pixels.get()) / rect.height();
    uchar* data = xcb_get_image_data(pixels.get());
    // The image uses the reply's memory without copying it, and frees the reply along with its
    // last copy. `data` points into the reply, so it is fetched before the release.
    QImage image(data, rect.width(), rect.height(), bytesPerLine, format, std::free, pixels.release());
    // Qt wants the unused byte of each pixel set, and the server leaves it undefined.
    if (format == QImage::Format_RGB32) {
        // At 4 bytes a pixel the lines follow each other without padding, so they can be walked as
        // one run.
        for (QRgb& pixel :
             std::span(reinterpret_cast<QRgb*>(data), std::size_t(rect.width()) * rect.height()))
            pixel |= 0xFF00'0000;
    }
    return image;
}

} // namespace quillory
