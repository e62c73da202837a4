#pragma once

#include "Support/Clock.h"

#include <xcb/xproto.h>

namespace quillory {

/// An event's time by the X server's clock, and our uptime when we heard of it.
struct ServerMoment {
    xcb_timestamp_t serverTime = 0;
    Duration heardAt{};

    /// Whether this came no earlier than `other`. The server counts milliseconds in 32 bits, which wrap
    /// around every 49.7 days, so two of its times can be ordered only while they lie less than half of that
    /// apart; beyond, the order in which we heard of them is taken. Uptime also counts a suspend, which the
    /// server's clock leaves out, so two moments heard within that span lie within it by the server's too.
    bool isAtOrAfter(const ServerMoment& other) const
    {
        constexpr Duration orderableSpan = std::chrono::days(20);
        if (heardAt - other.heardAt > orderableSpan || other.heardAt - heardAt > orderableSpan)
            return heardAt > other.heardAt;
        return static_cast<qint32>(serverTime - other.serverTime) >= 0;
    }

    ServerMoment earlierBy(Duration span) const
    {
        return {serverTime - static_cast<xcb_timestamp_t>(span.count()), heardAt - span};
    }
};

} // namespace quillory
