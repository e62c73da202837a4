#pragma once

#include <QByteArray>

namespace quillory {

/// False under Wayland, where an X client sees only the other X clients: not the screen, nor most keys.
inline bool isX11Session()
{
    const QByteArray type = qgetenv("XDG_SESSION_TYPE");
    return type == "x11" || (type != "wayland" && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

} // namespace quillory
