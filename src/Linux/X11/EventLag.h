#pragma once

#include "Support/Clock.h"

#include <optional>
#include <xcb/xproto.h>

namespace quillory {

/// How long after its time by the X server's clock an event is handled. The server counts the milliseconds
/// that the machine has been awake, in 32 bits, so it is compared with our awake time, never with the
/// uptime that goes on through a suspend. The two clocks need not agree, so the least difference between
/// them lately seen stands for an event handled at once.
class EventLag {
public:
    explicit EventLag(const Clock& clock) : m_clock(clock) {}

    /// Takes in an event's time, heard now, and returns how late it is handled.
    Duration note(xcb_timestamp_t serverTime);

private:
    /// The least difference of the span before this one and of this one. Two clocks may drift apart, so the
    /// least of long ago does not last.
    struct Span {
        Duration start{};
        quint32 leastDifference = 0;
    };

    const Clock& m_clock;
    std::optional<Span> m_previous;
    std::optional<Span> m_current;
};

} // namespace quillory
