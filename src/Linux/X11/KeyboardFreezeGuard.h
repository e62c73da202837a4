#pragma once

#include "Linux/X11/XcbConnection.h"

#include <chrono>
#include <thread>

namespace quillory {

/// A synchronous key grab stops the whole desktop's keyboard until its client lets it go on. This does so
/// from a thread of its own when the main thread has not, because it is busy or hung. It sleeps until a grab
/// begins.
class KeyboardFreezeGuard {
public:
    /// Long enough for a loaded machine to open the HUD first.
    static constexpr std::chrono::milliseconds longestFreeze{2000};

    /// `grabbing` is the connection that has the grabs, on the root window.
    explicit KeyboardFreezeGuard(const XcbConnection& grabbing);

private:
    void guard(const std::stop_token& stop) const;
    /// Takes the events that have arrived, and tells whether a grab has begun among them.
    bool hasGrabBegun() const;

    const XcbConnection& m_grabbing;
    XcbConnection m_watcher{XcbConnection::Kind::separate};
    std::jthread m_thread;
};

} // namespace quillory
