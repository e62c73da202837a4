#pragma once

#include "Support/Clock.h"

#include <QtGlobal>

namespace quillory {

/// How a value travels to its target: along a timed curve, or on a damped spring.
class Animation {
public:
    static Animation linear(Duration duration);
    static Animation easeIn(Duration duration);
    static Animation easeOut(Duration duration);
    static Animation easeInOut(Duration duration);
    /// `response` is the period that the spring would have without damping; a `dampingFraction` below 1
    /// lets it overshoot.
    static Animation spring(Duration response, qreal dampingFraction);

    Animation delayed(Duration delay) const;

    /// With the delay. A spring ends once its swing is too small to see.
    Duration duration() const { return m_delay + m_length; }
    /// 0 until the delay is over and 1 from `duration()` on.
    qreal progress(Duration elapsed) const;

    bool operator==(const Animation&) const = default;

private:
    enum class Kind { linear, easeIn, easeOut, easeInOut, spring };

    Animation(Kind kind, Duration length) : m_kind(kind), m_length(length) {}

    Kind m_kind;
    Duration m_length;
    Duration m_delay{};
    /// Of a spring, in radians per millisecond.
    qreal m_frequency = 0;
    qreal m_damping = 0;
};

} // namespace quillory
