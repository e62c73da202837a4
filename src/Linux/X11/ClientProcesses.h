#pragma once

#include "Linux/X11/XcbConnection.h"

namespace quillory {

/// Which process made a window. A program may copy and quit at once, and then the server no longer knows its
/// windows; but a window's id still names the client that made it, so a table read beforehand tells.
class ClientProcesses {
public:
    explicit ClientProcesses(const XcbConnection& x) : m_x(x) {}

    /// Reads the process of each client that the server has now.
    void remember();
    std::optional<qint64> processOf(xcb_window_t window) const;

private:
    const XcbConnection& m_x;
    /// By the base of the client's ids.
    QHash<quint32, qint64> m_processOfClient;
};

} // namespace quillory
