/*
 * Samples progress at whole milliseconds: zero until the delay has passed, steps of at most 0.01,
 * exactly 1 at the end, and a spring's peak against its closed form.
 */
#include "Presentation/Theme/Animation.h"
#include "support/Testing.h"

namespace quillory {
namespace {

TEST(Animation, WaitsOutItsDelayAndArrivesWithoutAJump)
{
    for (const Animation& curve :
         {Animation::linear(200ms), Animation::easeIn(200ms), Animation::easeOut(200ms),
          Animation::easeInOut(200ms), Animation::spring(360ms, 0.74), Animation::spring(280ms, 1)}) {
        const Animation animation = curve.delayed(60ms);
        EXPECT_EQ(animation.progress(60ms), 0);
        for (Duration time = 1ms; time <= animation.duration(); ++time)
            ASSERT_NEAR(animation.progress(time), animation.progress(time - 1ms), 0.01) << time.count();
        EXPECT_EQ(animation.progress(animation.duration()), 1);
    }
}

// Here √(1 − 0.74²) ≈ 0.6726, so the peak falls at 360 / 1.3452 ≈ 268 ms, about 0.0315 beyond the
// target.
TEST(Animation, ASpringOvershootsAsItsDampingSays)
{
    // With damping d it peaks after response / (2√(1 − d²)), beyond its target by exp(−πd / √(1 − d²)).
    EXPECT_NEAR(Animation::spring(360ms, 0.74).progress(268ms), 1.0315, 0.0005);
}

} // namespace
} // namespace quillory
