#pragma once

#include "Presentation/Theme/AnimatedValue.h"
#include "Support/Clock.h"
#include "Support/Observable.h"
#include "Support/TaskSlot.h"

#include <QSizeF>

namespace quillory {

/// How the island grows out of a pill, changes size and shrinks back.
class IslandMotion {
public:
    enum class Rows { hidden, revealed, retracting };

    IslandMotion(Clock& clock, const std::function<void()>& onFrame);

    QSizeF size() const { return {m_width(), m_height()}; }
    qreal opacity() const { return m_opacity(); }
    /// Observable.
    Rows rows() const { return m_rows(); }

    void appear(QSizeF target, bool reduceMotion);
    /// Does nothing while the island retracts.
    void morph(QSizeF target, bool reduceMotion);
    void retract(bool reduceMotion);
    /// Brings back an island that is retracting.
    void resume(QSizeF target, bool reduceMotion);
    /// The island is off screen: nothing moves until it appears again.
    void rest();

private:
    void setSize(QSizeF size);
    void animateSize(QSizeF size, const Animation& animation);
    Task<> shrinkAndFade(std::stop_token stop);

    Clock& m_clock;
    AnimatedValue m_width;
    AnimatedValue m_height;
    AnimatedValue m_opacity;
    Observable<Rows> m_rows{Rows::hidden};
    TaskSlot m_sequence;
};

} // namespace quillory
