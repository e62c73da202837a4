/*
 * Wraps an xcb connection, either borrowed from Qt or opened here, and turns requests into
 * blocking calls that return plain values. A lookup sends its request and waits for the reply, so
 * a failure comes out as an empty, null or XCB_NONE result. Events reach dispatch() by two paths:
 * Qt's native event filter for the borrowed connection, and readEvents() for the owned one.
 * Handlers are held weakly, so dropping a subscription is enough to end it.
 */
#include "Linux/X11/XcbConnection.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstring>
#include <limits>
#include <xcb/res.h>
#include <xcb/xfixes.h>

namespace quillory {

namespace {

// Null without a QGuiApplication or when Qt runs on another platform than X11; the constructor
// then opens its own connection, even for Kind::shared.
xcb_connection_t* connectionOfQt()
{
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 =
        application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t defaultRoot(xcb_connection_t* connection)
{
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Stops at the last screen if the number is too high: with two screens, number 5 takes one
    // step and yields the second.
    for (int screen = XcbConnection::screenNumber(); screen > 0 && screens.rem > 1; --screen)
        xcb_screen_next(&screens);
    return screens.data->root;
}

} // namespace

bool XcbConnection::canOpenDisplay()
{
    // xcb_connect() returns an object even when it fails, so the error has to be asked for and the
    // object released in both cases.
    xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
    const bool isOpen = xcb_connection_has_error(probe) == 0;
    xcb_disconnect(probe);
    return isOpen;
}

XcbConnection::XcbConnection(Kind kind) : m_connection(kind == Kind::shared ? connectionOfQt() : nullptr)
{
    if (m_connection) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    } else {
        m_owned.reset(xcb_connect(nullptr, nullptr));
        m_connection = m_owned.get();
    }
    if (isValid())
        m_root = defaultRoot(m_connection);
}

// Defined here because QSocketNotifier is incomplete in the header. Members die in reverse order,
// so the notifier goes before m_owned closes the socket that it watches.
XcbConnection::~XcbConnection() = default;

int XcbConnection::screenNumber()
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // Parses $DISPLAY: ":1.2" gives screen 2 and ":1" gives 0. A failed parse leaves the initial
    // values, and freeing a null host is harmless.
    xcb_parse_display(nullptr, &host, &display, &screen);
    std::free(host);
    return screen;
}

void XcbConnection::sync() const
{
    // Any request with a reply would do: the server handles a client's requests in order, so the
    // answer proves that the earlier ones are done.
    inputFocus();
}

int XcbConnection::errorOf(xcb_void_cookie_t cookie) const
{
    if (const XcbOwned<xcb_generic_error_t> error{xcb_request_check(m_connection, cookie)})
        return error->error_code;
    // No error can also mean that the connection broke, so that case gets a nonzero code.
    return isValid() ? 0 : XCB_IMPLEMENTATION;
}

const xcb_query_extension_reply_t* XcbConnection::extension(xcb_extension_t& id) const
{
    const auto* data = xcb_get_extension_data(m_connection, &id);
    return data && data->present ? data : nullptr;
}

xcb_atom_t XcbConnection::atom(const QByteArray& name) const
{
    // Held during the round trip too, which keeps the reference into the hash valid. A failed
    // request leaves XCB_ATOM_NONE behind, so the next call asks again.
    const std::scoped_lock lock(m_atomsMutex);
    xcb_atom_t& known = m_atoms[name];
    if (known == XCB_ATOM_NONE) {
        const auto cookie = xcb_intern_atom(m_connection, false, name.size(), name.constData());
        if (const auto interned = reply(xcb_intern_atom_reply, cookie))
            known = interned->atom;
    }
    return known;
}

QByteArray XcbConnection::atomName(xcb_atom_t atom) const
{
    const auto name = reply(xcb_get_atom_name_reply, xcb_get_atom_name(m_connection, atom));
    if (!name)
        return {};
    // The name in the reply has no terminating null, so its length must be passed.
    return {xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get())};
}

QByteArray XcbConnection::property(xcb_window_t window, const QByteArray& name) const
{
    // The request counts in units of four bytes; 536870911 of them are 2147483644 bytes, which
    // still fits a signed 32-bit length.
    constexpr quint32 everything = std::numeric_limits<qint32>::max() / 4;
    const auto value = reply(xcb_get_property_reply, xcb_get_property(m_connection, false, window, atom(name),
                                                                      XCB_ATOM_ANY, 0, everything));
    if (!value)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(value.get())),
            xcb_get_property_value_length(value.get())};
}

QList<quint32> XcbConnection::numbers(xcb_window_t window, const QByteArray& name) const
{
    const QByteArray bytes = property(window, name);
    // The division drops an incomplete last item: 10 bytes give two numbers.
    QList<quint32> items(bytes.size() / qsizetype{sizeof(quint32)});
    if (!items.isEmpty())
        std::memcpy(items.data(), bytes.constData(), items.size() * sizeof(quint32));
    return items;
}

std::optional<quint32> XcbConnection::number(xcb_window_t window, const QByteArray& name) const
{
    const QList<quint32> items = numbers(window, name);
    return items.isEmpty() ? std::nullopt : std::optional(items.first());
}

std::optional<qint64> XcbConnection::processOf(xcb_window_t window) const
{
    // To the server, "no window" means every client.
    if (window == XCB_NONE)
        return std::nullopt;
    if (extension(xcb_res_id)) {
        const xcb_res_client_id_spec_t client{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        const auto ids =
            reply(xcb_res_query_client_ids_reply, xcb_res_query_client_ids(m_connection, 1, &client));
        // A failed query or one without ids falls through to the property that the window's own
        // client sets.
        if (ids && ids->num_ids > 0)
            return *xcb_res_client_id_value_value(xcb_res_query_client_ids_ids_iterator(ids.get()).data);
    }
    return number(window, "_NET_WM_PID");
}

xcb_window_t XcbConnection::inputFocus() const
{
    const auto focus = reply(xcb_get_input_focus_reply, xcb_get_input_focus(m_connection));
    // The pointer-root value is a marker and not a window, so it must not reach callers as an id.
    return focus && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT ? focus->focus : XCB_NONE;
}

xcb_window_t XcbConnection::parentOf(xcb_window_t window) const
{
    const auto tree = reply(xcb_query_tree_reply, xcb_query_tree(m_connection, window));
    return tree ? tree->parent : XCB_NONE;
}

xcb_atom_t XcbConnection::screenSelection(const QByteArray& prefix) const
{
    return atom(prefix + QByteArray::number(screenNumber()));
}

xcb_window_t XcbConnection::selectionOwner(xcb_atom_t selection) const
{
    const auto owner = reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(m_connection, selection));
    return owner ? owner->owner : XCB_NONE;
}

void XcbConnection::watchSelection(xcb_atom_t selection) const
{
    if (!extension(xcb_xfixes_id))
        return;
    // XFIXES expects each client to announce its version before other requests; the answer itself
    // isn't needed.
    reply(xcb_xfixes_query_version_reply,
          xcb_xfixes_query_version(m_connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION));
    // Waiting makes the selection active on return, so a caller that asks for selectionOwner()
    // afterwards misses no later change. The last two masks cover an owner that vanishes without a
    // successor.
    errorOf(xcb_xfixes_select_selection_input_checked(
        m_connection, m_root, selection,
        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE));
}

bool XcbConnection::isSelectionChange(const xcb_generic_event_t& event) const
{
    const auto* xfixes = extension(xcb_xfixes_id);
    // The server assigns an extension's event numbers at run time, hence the offset from
    // first_event.
    return xfixes && eventType(event) == xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
}

void XcbConnection::selectEvents(xcb_window_t window, quint32 mask) const
{
    const auto attributes =
        reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(m_connection, window));
    if (!attributes)
        return;
    // Setting the mask replaces this client's old one, so the events already selected are merged
    // in; on the shared connection Qt's own would be lost otherwise.
    mask |= attributes->your_event_mask;
    errorOf(xcb_change_window_attributes_checked(m_connection, window, XCB_CW_EVENT_MASK, &mask));
}

XcbConnection::Subscription XcbConnection::subscribe(EventHandler handler)
{
    if (m_owned && !m_notifier && isValid())
        watchSocket();
    // Ending a subscription doesn't touch the list, so dead entries are cleared here.
    std::erase_if(m_handlers, [](const auto& known) { return known.expired(); });
    auto subscription = std::make_shared<EventHandler>(std::move(handler));
    m_handlers.push_back(subscription);
    return subscription;
}

void XcbConnection::catchUp()
{
    if (!m_owned)
        return;
    // Events and replies share one ordered stream: once the reply is here, the events sent before
    // it are in xcb's queue.
    sync();
    readEvents();
}

bool XcbConnection::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    return type == "xcb_generic_event_t" && dispatch(*static_cast<xcb_generic_event_t*>(message));
}

bool XcbConnection::dispatch(const xcb_generic_event_t& event)
{
    // A handler may subscribe, or end any subscription.
    const auto handlers = m_handlers;
    // Handlers run in the order of subscription. One that was ended by an earlier handler no
    // longer locks and is skipped, while the lock keeps a running one alive even if it ends
    // itself.
    for (const auto& known : handlers) {
        if (const auto handler = known.lock(); handler && (*handler)(event))
            return true;
    }
    return false;
}

void XcbConnection::watchSocket()
{
    m_notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    // The notifier is also the context of these connections, so destroying it ends every callback
    // that captures this.
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readEvents(); });
    // Waiting for a reply takes events off the socket too, and then the notifier stays silent.
    for (const auto signal : {&QAbstractEventDispatcher::aboutToBlock, &QAbstractEventDispatcher::awake})
        QObject::connect(QAbstractEventDispatcher::instance(), signal, m_notifier.get(),
                         [this] { readEvents(); });
}

void XcbConnection::readEvents()
{
    while (const XcbOwned<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)})
        dispatch(*event);
    // Handlers may have queued requests, which would otherwise sit in the buffer while the event
    // loop sleeps.
    flush();
    // A broken socket stays readable and would wake the event loop again and again.
    if (!isValid() && m_notifier)
        m_notifier->setEnabled(false);
}

} // namespace quillory
