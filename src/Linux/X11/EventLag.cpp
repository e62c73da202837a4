#include "Linux/X11/EventLag.h"

namespace quillory {

namespace {

constexpr Duration spanLength = std::chrono::minutes(5);

/// The differences wrap around in 32 bits as the server's times do, and any value may be the one of an
/// event handled at once: only how far one lies after another, modulo 2^32, means anything.
qint32 distance(quint32 from, quint32 to)
{
    return static_cast<qint32>(to - from);
}

quint32 lesser(quint32 first, quint32 second)
{
    return distance(first, second) < 0 ? second : first;
}

} // namespace

Duration EventLag::note(xcb_timestamp_t serverTime)
{
    const Duration heardAt = m_clock.awakeTime();
    const quint32 difference = static_cast<quint32>(heardAt.count()) - serverTime;
    if (!m_current || heardAt - m_current->start >= spanLength) {
        m_previous = m_current;
        m_current = Span{heardAt, difference};
    }
    m_current->leastDifference = lesser(m_current->leastDifference, difference);
    const quint32 least = m_previous ? lesser(m_previous->leastDifference, m_current->leastDifference)
                                     : m_current->leastDifference;
    return Duration(distance(least, difference));
}

} // namespace quillory
