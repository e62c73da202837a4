#pragma once

#include "Presentation/Theme/Animation.h"
#include "Presentation/Theme/Ticker.h"

#include <vector>

namespace quillory {

/// A number that a view draws with. It ticks only while it moves.
///
///     AnimatedValue m_opacity{0, [this] { update(); }};
///     m_opacity.animateTo(1, Animation::easeOut(200ms));
class AnimatedValue {
public:
    AnimatedValue(qreal value, std::function<void()> onChange);

    qreal operator()() const { return m_value; }
    qreal target() const { return m_target; }
    bool isMoving() const { return !m_moves.empty(); }

    /// Jumps there, and ends any motion.
    void set(qreal value);
    /// Motion that is under way carries on beneath the new one, so that a change of target has no kink.
    void animateTo(qreal target, const Animation& animation);

private:
    struct Move {
        qreal distance;
        Animation animation;
        Duration start;
    };

    void advance();

    qreal m_value;
    qreal m_target;
    std::vector<Move> m_moves;
    std::function<void()> m_onChange;
    Ticker m_ticker{[this] { advance(); }};
};

} // namespace quillory
