#include "Linux/X11/EventLag.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr Duration spanLength = std::chrono::minutes(5);

} // namespace

Duration EventLag::note(xcb_timestamp_t serverTime)
{
    const Duration heardAt = m_clock.awakeTime();
    // Both count milliseconds, and the server's wraps around in 32 bits: so does the difference.
    const auto difference = static_cast<qint32>(static_cast<quint32>(heardAt.count()) - serverTime);
    if (!m_current || heardAt - m_current->start >= spanLength) {
        m_previous = m_current;
        m_current = Span{heardAt, difference};
    }
    m_current->leastDifference = std::min(m_current->leastDifference, difference);
    const qint32 least = m_previous ? std::min(m_previous->leastDifference, m_current->leastDifference)
                                    : m_current->leastDifference;
    return Duration(qint64(difference) - least);
}

} // namespace quillory
