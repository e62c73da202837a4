/*
 * Queries an X server over a connection of its own and turns the replies into plain values.
 * Requests that have a reply go through fetch(), which waits for it, owns it and gives null on
 * failure. Listing windows walks down from the root window, while finding the focused one climbs
 * up, and both recognise a program's window by its WM_CLASS. Apart from the root, no answer is
 * kept, so a window can vanish between two requests of the same call.
 */
#include "support/XInspector.h"

#include "support/TestProcess.h"

#include <QtEndian>
#include <span>
#include <xcb/res.h>
#include <xcb/xcb.h>

namespace quillory {

namespace {

/// Null if the window has gone meanwhile.
template <class Reply, class Cookie>
auto fetch(xcb_connection_t* connection, Reply* (*reader)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
           Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    // xcb allocates the reply and the error with malloc, so both are released with free. The
    // error's details are dropped, as a null reply already tells of the failure.
    std::unique_ptr<Reply, void (*)(void*)> reply(reader(connection, cookie, &error), std::free);
    std::free(error);
    return reply;
}

} // namespace

XInspector::XInspector(const QString& display)
    : m_connection(xcb_connect(qPrintable(display), nullptr), xcb_disconnect)
{
    // xcb_connect() returns an object even when it fails, so the failure has to be asked for.
    if (xcb_connection_has_error(connection()))
        throw std::runtime_error("cannot connect to the X server");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

QList<XWindow> XInspector::windows() const
{
    QList<XWindow> found;
    collectWindows(m_root, found);
    return found;
}

// Goes depth first and stops at the first window that has a class, which looks through classless
// frames around a program's window. The server lists children from the bottom up, and that gives
// the result its stacking order.
void XInspector::collectWindows(quint32 window, QList<XWindow>& found) const
{
    xcb_connection_t* x = connection();
    const auto attributes = fetch(x, xcb_get_window_attributes_reply, xcb_get_window_attributes(x, window));
    // A window is viewable only if its ancestors are mapped too, so nothing below an unviewable
    // one needs a look.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return;

    // The property holds two strings, each ended by a zero byte: "app\0App\0" splits into "app",
    // "App" and an empty piece, and index 1 is "App". A missing property has no index 1 and gives
    // an empty name.
    const QByteArray className = property(window, "WM_CLASS").split('\0').value(1);
    if (className.isEmpty()) {
        if (const auto tree = fetch(x, xcb_query_tree_reply, xcb_query_tree(x, window))) {
            for (const xcb_window_t child :
                 std::span(xcb_query_tree_children(tree.get()), tree->children_len))
                collectWindows(child, found);
        }
        return;
    }

    const auto size = fetch(x, xcb_get_geometry_reply, xcb_get_geometry(x, window));
    // The geometry's own position is relative to the parent, which may be a frame, so the window's
    // origin is translated to the root's coordinates.
    const auto origin =
        fetch(x, xcb_translate_coordinates_reply, xcb_translate_coordinates(x, window, m_root, 0, 0));
    // Drops windows wholly left of or above the screen: at x = -200 a width of 200 ends at 0 and
    // is out, while 201 leaves one column in.
    if (!size || !origin || origin->dst_x + size->width <= 0 || origin->dst_y + size->height <= 0)
        return;
    const QByteArray title = property(window, "_NET_WM_NAME");
    const QByteArray pid = property(window, "_NET_WM_PID");
    // The title falls back to WM_NAME if _NET_WM_NAME is missing or empty. The pid must be a
    // single 4-byte value, or else it stays 0.
    found.append({.id = window,
                  .title = QString::fromUtf8(title.isEmpty() ? property(window, "WM_NAME") : title),
                  .className = QString::fromUtf8(className),
                  .pid = pid.size() == 4 ? qFromUnaligned<quint32>(pid.data()) : 0,
                  .geometry = QRect(origin->dst_x, origin->dst_y, size->width, size->height),
                  .isOverrideRedirect = attributes->override_redirect != 0});
}

std::optional<XWindow> XInspector::window(const QString& titleOrClass) const
{
    std::optional<XWindow> topmost;
    // The list ends with the topmost window, so a later match replaces an earlier one.
    for (const XWindow& window : windows()) {
        if (window.title == titleOrClass || window.className == titleOrClass)
            topmost = window;
    }
    return topmost;
}

quint32 XInspector::focusedWindow() const
{
    xcb_connection_t* x = connection();
    xcb_window_t window = fetch(x, xcb_get_input_focus_reply, xcb_get_input_focus(x))->focus;
    // Some toolkits put the focus on a child of their window.
    while (window > XCB_INPUT_FOCUS_POINTER_ROOT && property(window, "WM_CLASS").isEmpty()) {
        const auto tree = fetch(x, xcb_query_tree_reply, xcb_query_tree(x, window));
        // The root's parent is 0, so the climb ends there if no window on the way has a class.
        window = tree ? tree->parent : 0;
    }
    // The values 0 and 1 stand for no focus and for focus that follows the pointer, not for
    // windows.
    return window > XCB_INPUT_FOCUS_POINTER_ROOT ? window : 0;
}

QImage XInspector::screenshot() const
{
    xcb_connection_t* x = connection();
    const auto size = fetch(x, xcb_get_geometry_reply, xcb_get_geometry(x, m_root));
    const auto pixels =
        fetch(x, xcb_get_image_reply,
              xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0, size->width, size->height, ~0U));
    // This QImage only borrows the reply's bytes. Converting to another format copies them, so the
    // result outlives the reply.
    return QImage(xcb_get_image_data(pixels.get()), size->width, size->height, QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888);
}

bool XInspector::syncWindowManager() const
{
    // A request to resize a window joins the manager's queue, and takes effect only when it gets there.
    const xcb_window_t probe = xcb_generate_id(connection());
    // The probe starts 1 pixel wide, so reading back 2 shows that the request has been carried
    // out. It is never mapped and does not appear on screen.
    const quint32 width = 2;
    xcb_create_window(connection(), 0, probe, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, 0, 0,
                      nullptr);
    xcb_configure_window(connection(), probe, XCB_CONFIG_WINDOW_WIDTH, &width);
    const bool isResized = pollUntil([&] {
        const auto geometry =
            fetch(connection(), xcb_get_geometry_reply, xcb_get_geometry(connection(), probe));
        return geometry && geometry->width == width;
    });
    xcb_destroy_window(connection(), probe);
    // Destroying the probe is only buffered, and no reply is awaited here that would send it.
    xcb_flush(connection());
    return isResized;
}

std::optional<QRect> XInspector::workArea() const
{
    const QByteArray area = property(m_root, "_NET_WORKAREA");
    if (area.size() < 16)
        return std::nullopt;
    // The numbers are packed 4 bytes each, so the first desktop's x, y, width and height fill
    // bytes 0 to 15.
    const auto value = [&](int index) { return qFromUnaligned<qint32>(area.data() + index * 4); };
    return QRect(value(0), value(1), value(2), value(3));
}

bool XInspector::hasRootProperty(const QByteArray& name) const
{
    // A property that exists but is empty counts as absent.
    return !property(m_root, name).isEmpty();
}

bool XInspector::hasSelectionOwner(const QByteArray& name) const
{
    xcb_connection_t* x = connection();
    return fetch(x, xcb_get_selection_owner_reply, xcb_get_selection_owner(x, atom(name)))->owner != XCB_NONE;
}

std::optional<qint64> XInspector::selectionOwnerProcess(const QByteArray& name) const
{
    xcb_connection_t* x = connection();
    const auto owner = fetch(x, xcb_get_selection_owner_reply, xcb_get_selection_owner(x, atom(name)));
    if (!owner || owner->owner == XCB_NONE)
        return std::nullopt;
    return processOf(owner->owner);
}

std::optional<qint64> XInspector::processOf(quint32 window) const
{
    xcb_connection_t* x = connection();
    // Any resource of a client identifies it, so the window's id will do. The server supplies the
    // pid itself, whatever _NET_WM_PID claims.
    const xcb_res_client_id_spec_t client{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto ids = fetch(x, xcb_res_query_client_ids_reply, xcb_res_query_client_ids(x, 1, &client));
    if (!ids || ids->num_ids == 0)
        return std::nullopt;
    return *xcb_res_client_id_value_value(xcb_res_query_client_ids_ids_iterator(ids.get()).data);
}

quint32 XInspector::atom(const QByteArray& name) const
{
    xcb_connection_t* x = connection();
    // The 0 has the server create an atom for a name it does not know yet.
    const auto reply =
        fetch(x, xcb_intern_atom_reply, xcb_intern_atom(x, 0, quint16(name.size()), name.data()));
    if (!reply)
        throw std::runtime_error("the X server has gone");
    return reply->atom;
}

QByteArray XInspector::property(quint32 window, const QByteArray& name) const
{
    xcb_connection_t* x = connection();
    // The length counts 4-byte units, so at most 4096 bytes come back and a longer value is cut. A
    // property that is not set gives an empty array, just as a vanished window does.
    const auto reply =
        fetch(x, xcb_get_property_reply, xcb_get_property(x, 0, window, atom(name), XCB_ATOM_ANY, 0, 1024));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

} // namespace quillory
