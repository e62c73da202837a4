/*
 * Drives the island's size, opacity and row state while it is on screen. appear() starts from the
 * resting pill, morph() changes the size, retract() takes the island away and resume() turns a
 * retraction around. Delayed steps share the one slot m_sequence, which retract(), resume() and
 * rest() cancel before they set a new state.
 */
#include "Presentation/HUD/IslandMotion.h"

#include "Presentation/HUD/MotionTokens.h"

namespace quillory {

namespace {
constexpr QSizeF pill(200, 32);
}

IslandMotion::IslandMotion(Clock& clock, const std::function<void()>& onFrame)
    : m_clock(clock)
    , m_width(pill.width(), onFrame)
    , m_height(pill.height(), onFrame)
    , m_opacity(0, onFrame)
{}

void IslandMotion::appear(QSizeF target, bool reduceMotion)
{
    rest();
    if (reduceMotion) {
        setSize(target);
        m_rows = Rows::revealed;
        m_opacity.animateTo(1, MotionTokens::appearAnimation(true));
        return;
    }
    m_opacity.animateTo(1, Animation::easeOut(70ms));
    animateSize(target, MotionTokens::appearAnimation(false));
    m_sequence.start([this](std::stop_token stop) -> Task<> {
        co_await m_clock.sleep(MotionTokens::contentRevealDelay, stop);
        m_rows = Rows::revealed;
    });
}

void IslandMotion::morph(QSizeF target, bool reduceMotion)
{
    if (rows() != Rows::retracting)
        animateSize(target, MotionTokens::morphAnimation(reduceMotion));
}

void IslandMotion::retract(bool reduceMotion)
{
    // A reveal still waiting from appear() would otherwise turn the rows back to revealed in
    // mid-retraction.
    m_sequence.cancel();
    m_rows = Rows::retracting;
    if (reduceMotion)
        m_opacity.animateTo(0, Animation::easeIn(MotionTokens::retractTotalDuration(true)));
    else
        m_sequence.start([this](std::stop_token stop) { return shrinkAndFade(stop); });
}

// Lets the rows fade at full size, then shrinks the island, then fades what is left. The waits and
// the last fade add up to retractTotalDuration(false), so a change here needs one there.
Task<> IslandMotion::shrinkAndFade(std::stop_token stop)
{
    co_await m_clock.sleep(MotionTokens::retractContentFadeDuration, stop);
    animateSize(pill, MotionTokens::retractAnimation());
    co_await m_clock.sleep(MotionTokens::appearTotalDuration, stop);
    m_opacity.animateTo(0, Animation::easeInOut(100ms));
}

void IslandMotion::resume(QSizeF target, bool reduceMotion)
{
    if (rows() != Rows::retracting)
        return;
    m_sequence.cancel();
    // The retraction may have begun to fade the island: it is opaque again at once, while the size
    // animates.
    m_opacity.set(1);
    animateSize(target, MotionTokens::appearAnimation(reduceMotion));
    m_rows = Rows::revealed;
}

void IslandMotion::rest()
{
    m_sequence.cancel();
    setSize(pill);
    m_opacity.set(0);
    m_rows = Rows::hidden;
}

void IslandMotion::setSize(QSizeF size)
{
    m_width.set(size.width());
    m_height.set(size.height());
}

void IslandMotion::animateSize(QSizeF size, const Animation& animation)
{
    m_width.animateTo(size.width(), animation);
    m_height.animateTo(size.height(), animation);
}

} // namespace quillory
