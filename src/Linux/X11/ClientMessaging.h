#pragma once

#include "Linux/X11/XcbConnection.h"

#include <array>
#include <cstring>

namespace quillory {

/// A window that is never shown, as an address for selections. It reports changes of its properties.
inline xcb_window_t makeHiddenWindow(const XcbConnection& x)
{
    const xcb_window_t window = xcb_generate_id(x.get());
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, window, x.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    return window;
}

/// Has the server report its present time, in a change of a property of such a window: every change is
/// reported with the server's time, even one that changes nothing.
inline void askServerTime(const XcbConnection& x, xcb_window_t hiddenWindow)
{
    xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, hiddenWindow, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    x.flush();
}

/// xcb sends 32 bytes whatever the event's type, and some types are declared shorter.
template <class Event>
void sendEvent(const XcbConnection& x, xcb_window_t destination, const Event& event)
{
    std::array<char, 32> bytes{};
    static_assert(sizeof event <= sizeof bytes);
    std::memcpy(bytes.data(), &event, sizeof event);
    // The destination may be gone, which is no concern of the sender's.
    x.errorOf(xcb_send_event_checked(x.get(), false, destination, XCB_EVENT_MASK_NO_EVENT, bytes.data()));
}

/// Tells the program that asked for a selection that its answer is in `property`, or, with XCB_ATOM_NONE,
/// that it is refused.
inline void answerSelectionRequest(const XcbConnection& x, const xcb_selection_request_event_t& request,
                                   xcb_atom_t property)
{
    sendEvent(x, request.requestor,
              xcb_selection_notify_event_t{.response_type = XCB_SELECTION_NOTIFY,
                                           .time = request.time,
                                           .requestor = request.requestor,
                                           .selection = request.selection,
                                           .target = request.target,
                                           .property = property});
}

} // namespace quillory
