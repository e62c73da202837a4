#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

class QSocketNotifier;

namespace quillory {

struct XcbFree {
    void operator()(void* allocation) const { std::free(allocation); }
};

/// A reply, event or error that xcb allocated.
template <class T>
using XcbOwned = std::unique_ptr<T, XcbFree>;

inline int eventType(const xcb_generic_event_t& event)
{
    constexpr int sentByClient = 0x80;
    return event.response_type & ~sentByClient;
}

template <class Event>
const Event& eventAs(const xcb_generic_event_t& event)
{
    return reinterpret_cast<const Event&>(event);
}

/// A connection to the X server. Requests may come from any thread; events arrive on the thread that made it.
/// Without a server every request fails and nothing crashes.
class XcbConnection final : private QAbstractNativeEventFilter {
public:
    enum class Kind {
        /// Qt's own connection: requests stay in order with Qt's, and grabs are shared with it.
        shared,
        /// A client of its own on $DISPLAY, whose event selections cannot disturb Qt's.
        separate,
    };

    /// Returns true to keep the event from later handlers and from Qt.
    using EventHandler = std::function<bool(const xcb_generic_event_t&)>;
    /// Its handler is called for as long as it is kept.
    using Subscription = std::shared_ptr<EventHandler>;

    /// Whether there is a display to talk to. It needs no application object.
    static bool canOpenDisplay();

    explicit XcbConnection(Kind kind = Kind::shared);
    ~XcbConnection() override;

    xcb_connection_t* get() const { return m_connection; }
    bool isValid() const { return xcb_connection_has_error(m_connection) == 0; }
    xcb_window_t root() const { return m_root; }
    /// The screen that $DISPLAY names.
    static int screenNumber();
    void flush() const { xcb_flush(m_connection); }
    /// Returns once the server has handled every request so far.
    void sync() const;

    /// Waits for a reply; null on an error, which is dropped.
    ///
    ///     const auto focus = x.reply(xcb_get_input_focus_reply, xcb_get_input_focus(x.get()));
    template <class Reply, class Cookie>
    XcbOwned<Reply> reply(Reply* (*wait)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                          Cookie cookie) const
    {
        xcb_generic_error_t* error = nullptr;
        XcbOwned<Reply> result(wait(m_connection, cookie, &error));
        std::free(error);
        return result;
    }
    /// Waits for a `…_checked` request: its X error code, 0 for success.
    int errorOf(xcb_void_cookie_t cookie) const;

    /// Null if the server lacks it, in which case a request of the extension would close the connection.
    const xcb_query_extension_reply_t* extension(xcb_extension_t& id) const;

    xcb_atom_t atom(const QByteArray& name) const;
    QByteArray atomName(xcb_atom_t atom) const;

    /// A property's whole value; empty when it or the window is missing.
    QByteArray property(xcb_window_t window, const QByteArray& name) const;
    /// The same for a property of 32-bit items: windows, atoms or cardinals.
    QList<quint32> numbers(xcb_window_t window, const QByteArray& name) const;
    std::optional<quint32> number(xcb_window_t window, const QByteArray& name) const;

    /// The process that made the window, as the server knows it, else as the window claims.
    std::optional<qint64> processOf(xcb_window_t window) const;
    /// The window that has the keyboard; XCB_NONE when none has, or when the keyboard follows the pointer.
    xcb_window_t inputFocus() const;
    /// XCB_NONE for the root and for a window that is gone.
    xcb_window_t parentOf(xcb_window_t window) const;

    /// The selection that exists once for each screen, such as "_NET_WM_CM_S0" for the prefix "_NET_WM_CM_S".
    xcb_atom_t screenSelection(const QByteArray& prefix) const;
    xcb_window_t selectionOwner(xcb_atom_t selection) const;
    /// From now on each change of its owner sends an event for which isSelectionChange() holds.
    void watchSelection(xcb_atom_t selection) const;
    bool isSelectionChange(const xcb_generic_event_t& event) const;

    /// Adds to the events that this connection already gets from the window.
    void selectEvents(xcb_window_t window, quint32 mask) const;
    [[nodiscard]] Subscription subscribe(EventHandler handler);
    /// Hands every event that the server had sent by now to the handlers before it returns. Only for a
    /// separate connection: Qt reads its own.
    void catchUp();

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;
    bool dispatch(const xcb_generic_event_t& event);
    void watchSocket();
    void readEvents();

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_owned{nullptr, xcb_disconnect};
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<std::weak_ptr<EventHandler>> m_handlers;
    mutable std::mutex m_atomsMutex;
    mutable QHash<QByteArray, xcb_atom_t> m_atoms;
};

} // namespace quillory
