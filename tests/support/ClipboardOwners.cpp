/*
 * Collects the process ids of successive clipboard owners from XFixes notices. The constructor
 * subscribes on the root window, and processes() later drains the notices that have queued up and
 * adds them to a list kept for the object's lifetime. Both make a round trip to the server, so
 * that nothing is missed at either end.
 */
#include "support/ClipboardOwners.h"

#include <memory>
#include <xcb/xfixes.h>

namespace quillory {

namespace {

/// Once the server has an answer for us, it has taken every request before it.
void sync(xcb_connection_t* x)
{
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

} // namespace

ClipboardOwners::ClipboardOwners(const PrivateDesktop& desktop)
    : m_x(desktop.environment().value("DISPLAY"))
    , m_clipboard(m_x.atom("CLIPBOARD"))
{
    xcb_connection_t* x = m_x.connection();
    const auto* xfixes = xcb_get_extension_data(x, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        throw std::runtime_error("the X server lacks XFixes");
    m_changeEvent = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    std::free(xcb_xfixes_query_version_reply(x, xcb_xfixes_query_version(x, 1, 0), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_xfixes_select_selection_input(x, root, m_clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    // Makes sure the subscription is in force before the constructor returns, so a copy made right
    // after it is counted.
    sync(x);
}

QList<qint64> ClipboardOwners::processes()
{
    xcb_connection_t* x = m_x.connection();
    // Notices raised before the reply are in the queue once it arrives, so polling finds them
    // without blocking.
    sync(x);
    while (
        const std::unique_ptr<xcb_generic_event_t, void (*)(void*)> event{xcb_poll_for_event(x), std::free}) {
        const auto& change = *reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event.get());
        if ((event->response_type & 0x7f) == m_changeEvent && change.selection == m_clipboard)
            m_processes << m_x.processOf(change.owner).value_or(0);
    }
    return m_processes;
}

} // namespace quillory
