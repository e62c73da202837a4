#pragma once

#include "Linux/Desktop/SystemApplicationCatalog.h"
#include "Linux/X11/XcbConnection.h"
#include "Platform/Workspace.h"
#include "Support/Observable.h"

namespace quillory {

/// The workspace as the window manager publishes it (EWMH). Without one it goes by the keyboard focus, and
/// announces nothing.
class SystemWorkspace final : public Workspace {
public:
    SystemWorkspace(XcbConnection& x, const SystemApplicationCatalog& catalog);

    std::optional<RunningApplication> frontmostApplication() const override;
    bool announcesActivations() const override { return m_announcesActivations(); }
    std::optional<RunningApplication> runningApplication(qint64 processIdentifier) const override;
    bool isTerminated(const RunningApplication& application) const override
    {
        return windowOf(application) == XCB_NONE;
    }
    void activate(const RunningApplication& application) override;
    bool openURL(const QUrl& url) override;

private:
    void handleRootChange(xcb_atom_t property);
    bool namesActiveWindow() const;

    /// The window with a class that holds the keyboard focus.
    xcb_window_t focusedTopLevel() const;
    bool isUnmanaged(xcb_window_t window) const;
    bool onlyBorrowsKeyboard(xcb_window_t window) const;
    std::optional<RunningApplication> applicationOf(xcb_window_t window) const;
    /// The window by which it was found if that is still there, else its topmost.
    xcb_window_t windowOf(const RunningApplication& application) const;
    xcb_window_t topmostWindowOf(qint64 processIdentifier) const;

    XcbConnection& m_x;
    const SystemApplicationCatalog& m_catalog;
    mutable std::optional<RunningApplication> m_lastFrontmost;
    std::optional<RunningApplication> m_announced;
    std::optional<quint32> m_desktop;
    Observable<bool> m_announcesActivations;
    XcbConnection::Subscription m_events;
};

} // namespace quillory
