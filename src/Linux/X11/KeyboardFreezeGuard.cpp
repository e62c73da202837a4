#include "Linux/X11/KeyboardFreezeGuard.h"

#include <QDeadlineTimer>
#include <poll.h>
#include <sys/socket.h>

namespace quillory {

KeyboardFreezeGuard::KeyboardFreezeGuard(const XcbConnection& grabbing) : m_grabbing(grabbing)
{
    // The key press goes to the grabbing client alone, but anyone may hear of the focus moving to the root.
    m_watcher.selectEvents(m_watcher.root(), XCB_EVENT_MASK_FOCUS_CHANGE);
    m_thread = std::jthread([this](const std::stop_token& stop) { guard(stop); });
}

void KeyboardFreezeGuard::guard(const std::stop_token& stop) const
{
    pollfd socket{.fd = xcb_get_file_descriptor(m_watcher.get()), .events = POLLIN};
    const std::stop_callback wake(stop, [&socket] { shutdown(socket.fd, SHUT_RD); });

    QDeadlineTimer thaw(QDeadlineTimer::Forever);
    while (!stop.stop_requested() && m_watcher.isValid()) {
        poll(&socket, 1, int(thaw.remainingTime()));
        if (hasGrabBegun())
            thaw.setRemainingTime(longestFreeze);
        if (!thaw.hasExpired())
            continue;

        // This does nothing once the grab is over, or to another client's. The keys that have piled up may
        // hold further shortcuts, and those have waited long enough too.
        do {
            xcb_allow_events(m_grabbing.get(), XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
            m_grabbing.sync();
            m_watcher.sync();
        } while (hasGrabBegun());
        thaw = QDeadlineTimer(QDeadlineTimer::Forever);
    }
}

bool KeyboardFreezeGuard::hasGrabBegun() const
{
    bool hasBegun = false;
    while (const XcbOwned<xcb_generic_event_t> event{xcb_poll_for_event(m_watcher.get())}) {
        hasBegun |= eventType(*event) == XCB_FOCUS_IN &&
                    eventAs<xcb_focus_in_event_t>(*event).mode == XCB_NOTIFY_MODE_GRAB;
    }
    return hasBegun;
}

} // namespace quillory
