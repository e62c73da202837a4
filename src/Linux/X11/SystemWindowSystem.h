#pragma once

#include "Linux/X11/XcbConnection.h"
#include "Platform/WindowSystem.h"

#include <QPointer>

namespace quillory {

/// Floating windows on X11, where they are override-redirect.
class SystemWindowSystem final : public WindowSystem {
public:
    /// `x` is the connection shared with Qt, so that each request follows the one that maps or resizes the
    /// window.
    explicit SystemWindowSystem(XcbConnection& x);

    void raise(QWindow& window, WindowLevel level) override;
    void setOutline(QWindow& window, const std::optional<QPainterPath>& outline) override;
    void setClickableArea(QWindow& window, const QRect& area) override;
    void takeKeyboard(QWindow& window) override;
    void returnKeyboard(QWindow& window) override;
    bool hasKeyboard(const QWindow& window) const override;
    void setWatchingClicks(bool isWatching) override;

private:
    struct Floating {
        QPointer<QWindow> window;
        xcb_window_t id;
        WindowLevel level;

        bool isShown() const { return window && window->isVisible(); }
    };

    void followCompositor();
    bool isFloating(xcb_window_t id) const;
    bool focus(xcb_window_t window, xcb_timestamp_t time) const;
    void stayAboveManagedWindows() const;
    bool handleQtEvent(const xcb_generic_event_t& event);
    bool handleWatchedEvent(const xcb_generic_event_t& event);

    XcbConnection& m_x;
    /// For the events that Qt must not get, or whose selection would replace its own.
    XcbConnection m_watcher{XcbConnection::Kind::separate};
    const xcb_query_extension_reply_t* m_xinput;
    /// From the lowest level to the highest.
    std::vector<Floating> m_floating;
    xcb_window_t m_previousFocus = XCB_NONE;
    /// The press that `pointerPressed` is reporting.
    std::optional<xcb_timestamp_t> m_currentClick;
    XcbConnection::Subscription m_qtEvents;
    XcbConnection::Subscription m_watchedEvents;
};

} // namespace quillory
