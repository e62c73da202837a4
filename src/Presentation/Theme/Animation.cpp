#include "Presentation/Theme/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillory {

namespace {

constexpr qreal springRestingSwing = 0.001;

/// The height at `x` of the cubic Bézier curve with the control points (x1, 0) and (x2, 1).
qreal bezier(qreal x1, qreal x2, qreal x)
{
    const auto at = [](qreal first, qreal second, qreal t) {
        return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
    };
    qreal low = 0;
    qreal high = 1;
    while (high - low > 1e-5) {
        const qreal middle = (low + high) / 2;
        (at(x1, x2, middle) < x ? low : high) = middle;
    }
    return at(0, 1, low);
}

/// A spring that is let go at rest, one unit short of its target, `angle` radians ago.
qreal springPosition(qreal damping, qreal angle)
{
    const qreal swing = std::sqrt(1 - damping * damping);
    return 1 -
           std::exp(-damping * angle) * (std::cos(swing * angle) + damping / swing * std::sin(swing * angle));
}

} // namespace

Animation Animation::linear(Duration duration)
{
    return {Kind::linear, duration};
}

Animation Animation::easeIn(Duration duration)
{
    return {Kind::easeIn, duration};
}

Animation Animation::easeOut(Duration duration)
{
    return {Kind::easeOut, duration};
}

Animation Animation::easeInOut(Duration duration)
{
    return {Kind::easeInOut, duration};
}

Animation Animation::spring(Duration response, qreal dampingFraction)
{
    // Just short of critical damping looks the same, and needs no formula of its own.
    const qreal damping = std::min(dampingFraction, 0.99);
    const qreal frequency = 2 * std::numbers::pi / qreal(response.count());
    const qreal decay = -std::log(springRestingSwing * std::sqrt(1 - damping * damping));

    Animation animation(Kind::spring, Duration(std::lround(decay / (damping * frequency))));
    animation.m_frequency = frequency;
    animation.m_damping = damping;
    return animation;
}

Animation Animation::delayed(Duration delay) const
{
    Animation animation = *this;
    animation.m_delay += delay;
    return animation;
}

qreal Animation::progress(Duration elapsed) const
{
    if (elapsed >= duration())
        return 1;
    if (elapsed <= m_delay)
        return 0;

    const auto time = qreal((elapsed - m_delay).count());
    const qreal fraction = time / qreal(m_length.count());
    switch (m_kind) {
    case Kind::linear:
        break;
    case Kind::easeIn:
        return bezier(0.42, 1, fraction);
    case Kind::easeOut:
        return bezier(0, 0.58, fraction);
    case Kind::easeInOut:
        return bezier(0.42, 0.58, fraction);
    case Kind::spring:
        return springPosition(m_damping, m_frequency * time);
    }
    return fraction;
}

} // namespace quillory
