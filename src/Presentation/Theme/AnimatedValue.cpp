#include "Presentation/Theme/AnimatedValue.h"

#include <utility>

namespace quillory {

AnimatedValue::AnimatedValue(qreal value, std::function<void()> onChange)
    : m_value(value)
    , m_target(value)
    , m_onChange(std::move(onChange))
{}

void AnimatedValue::set(qreal value)
{
    m_moves.clear();
    m_target = value;
    advance();
}

void AnimatedValue::animateTo(qreal target, const Animation& animation)
{
    if (target == m_target)
        return;
    m_moves.push_back({target - m_target, animation, m_ticker.elapsed()});
    m_target = target;
    m_ticker.start();
}

void AnimatedValue::advance()
{
    const Duration now = m_ticker.elapsed();
    std::erase_if(m_moves, [&](const Move& move) { return now - move.start >= move.animation.duration(); });
    if (m_moves.empty())
        m_ticker.stop();

    qreal value = m_target;
    for (const Move& move : m_moves)
        value -= move.distance * (1 - move.animation.progress(now - move.start));
    if (std::exchange(m_value, value) != value)
        m_onChange();
}

} // namespace quillory
