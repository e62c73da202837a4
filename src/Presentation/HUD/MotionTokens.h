/*
 * Holds the colours, durations, distances and curves of the HUD's motion, with a flag where
 * reduced motion calls for another value. Several values depend on each other: IslandMotion times
 * its steps by these durations, and StaggeredRowEffect takes its blur, offset and fades from here.
 */
#pragma once

#include "Presentation/Theme/Animation.h"

#include <QColor>

namespace quillory {

/// The HUD's motion. What takes no `reduceMotion` is either left out or the same when motion is reduced.
namespace MotionTokens {

inline constexpr QColor shimmerBaseColor{22, 22, 24};
inline constexpr QColor shimmerHighlightColor{42, 42, 46};

// Equal to the spring's own 360 ms in appearAnimation(). IslandMotion::shrinkAndFade() waits this
// long for that spring before it fades, so the two must change together.
inline constexpr Duration appearTotalDuration = 360ms;
inline constexpr Duration contentRevealDelay = 90ms;
inline constexpr Duration retractContentFadeDuration = 220ms;
inline constexpr qreal initialBlurRadius = 6;
inline constexpr qreal retractBlurRadius = 4;
inline constexpr qreal initialContentOffsetY = 6;
inline constexpr qreal directionTransitionOffsetY = 8;

inline Animation appearAnimation(bool reduceMotion)
{
    return reduceMotion ? Animation::easeOut(200ms) : Animation::spring(360ms, 0.74);
}

inline Animation retractAnimation()
{
    return appearAnimation(false);
}

inline Animation morphAnimation(bool reduceMotion)
{
    return reduceMotion ? Animation::easeInOut(200ms) : Animation::spring(280ms, 0.82);
}

inline Animation contentFadeInAnimation()
{
    return Animation::easeOut(220ms);
}

inline Animation contentFadeOutAnimation()
{
    // As long as shrinkAndFade() waits before it shrinks the island, so the rows are gone by then.
    return Animation::easeInOut(retractContentFadeDuration);
}

inline Animation copyFeedbackFadeAnimation(bool reduceMotion)
{
    return Animation::easeInOut(reduceMotion ? 200ms : 160ms);
}

inline Animation directionTransitionAnimation()
{
    return Animation::easeInOut(200ms);
}

constexpr Duration contentStagger(bool reduceMotion)
{
    // Multiplied by the row's index: three rows start at 0, 30 and 60 ms.
    return reduceMotion ? 0ms : 30ms;
}

/// From an animated hide until the island is gone.
constexpr Duration retractTotalDuration(bool reduceMotion)
{
    // With motion, the steps of shrinkAndFade(): 220 + 360 + 100 = 680 ms. Without, the length of
    // the single fade in retract().
    return reduceMotion ? 200ms : 680ms;
}

constexpr qreal shadowOpacity(bool reduceMotion)
{
    return reduceMotion ? 0.2 : 0.4;
}

constexpr qreal shadowRadius(bool reduceMotion)
{
    return reduceMotion ? 12 : 28;
}

constexpr qreal shadowY(bool reduceMotion)
{
    return reduceMotion ? 4 : 24;
}

constexpr qreal inputShakeOffset(bool reduceMotion)
{
    return reduceMotion ? 0 : 6;
}

constexpr bool shimmerEnabled(bool reduceMotion)
{
    return !reduceMotion;
}

} // namespace MotionTokens

} // namespace quillory
