/*
 * Checks where the island is placed on a screen and when that placement changes. The first test
 * feeds screens and sizes to the calculation; the controller tests move the pointer, remove a
 * screen and send sleep and wake signals, then read the geometry and the diagnostic log. Screen
 * coordinates grow upwards, so the island's y plus its height meets the top of the screen. The
 * parts of the top row are measured from the island's own corner.
 */
#include "Presentation/Display/DisplayGeometryController.h"
#include "support/FakeDisplaySource.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Size = HUDPresentationSize;
using Action = DiagnosticEvent::DisplayEnvironmentAction;

DisplaySnapshot notched(double depth)
{
    DisplaySnapshot screen = FakeDisplaySource::screen(1, {0, 0, 1512, 982});
    screen.safeAreaTop = depth;
    // The areas beside the camera end at 650 and start again at 862, so the notch is 212 wide
    // whatever its depth.
    screen.auxiliaryTopLeftArea = {0, 982 - depth, 650, depth};
    screen.auxiliaryTopRightArea = {862, 982 - depth, 650, depth};
    return screen;
}

DisplaySnapshot plain(const QRectF& frame, double dock = 0)
{
    // As y grows upwards, QRectF's top is the lower edge, so the dock is cut from the bottom.
    return {.id = 1, .frame = frame, .visibleFrame = frame.adjusted(0, dock, 0, 0)};
}

TEST(DisplayGeometry, FitsTheIslandAndItsTopRowToTheScreen)
{
    // With the notch, (1512 - 480) / 2 = 516 and 982 - 240 = 742; the left part ends at the notch,
    // 650 - 516 = 134, and the row starts at 240 - 32 = 208. Compact keeps 135 on either side of
    // the 212, hence 482. A depth of 38 exceeds the usual row of 34 by 4, so 181 grows to 185. The
    // small screen loses 16 at either side and 32 below: 432 - 32 = 400, 320 - 32 = 288.
    const struct {
        const char* name;
        DisplaySnapshot screen;
        Size size;
        QRectF frame, left, camera, right;
    } cases[]{
        {"notch",
         notched(32),
         Size::standard(240),
         {516, 742, 480, 240},
         {0, 208, 134, 32},
         {134, 208, 212, 32},
         {346, 208, 134, 32}},
        {"compact around a notch",
         notched(32),
         Size::compact(),
         {515, 948, 482, 34},
         {0, 2, 135, 32},
         {135, 2, 212, 32},
         {347, 2, 135, 32}},
        {"deep notch",
         notched(38),
         Size::standard(181),
         {516, 797, 480, 185},
         {0, 147, 134, 38},
         {134, 147, 212, 38},
         {346, 147, 134, 38}},
        {"compact, left of the primary",
         plain({-1000, 100, 1000, 800}),
         Size::compact(),
         {-650, 866, 300, 34},
         {0, 0, 150, 34},
         {},
         {150, 0, 150, 34}},
        {"tallest",
         plain({0, 0, 1440, 900}, 80),
         Size::phrase(630),
         {470, 300, 500, 600},
         {0, 566, 250, 34},
         {},
         {250, 566, 250, 34}},
        {"small screen",
         plain({0, 0, 432, 400}, 80),
         Size::phrase(600),
         {16, 112, 400, 288},
         {0, 254, 200, 34},
         {},
         {200, 254, 200, 34}},
        {"no room", plain({0, 0, 20, 20}), Size::standard(132), {10, 20, 0, 0}, {}, {}, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const auto geometry = DisplayGeometry::calculate(expected.screen, expected.size);
        EXPECT_EQ(geometry.frame, expected.frame);
        EXPECT_EQ(geometry.topRowLeft, expected.left);
        EXPECT_EQ(geometry.cameraExclusion, expected.camera);
        EXPECT_EQ(geometry.topRowRight, expected.right);
    }
}

struct DisplayGeometryControllerTest : testing::Test, SettingsFixture {
    DisplayGeometryControllerTest()
    {
        displays.screens << FakeDisplaySource::screen(2, {-1000, 0, 1000, 800});
    }

    quint32 display() const { return controller.geometry() ? controller.geometry()->displayID : 0; }

    FakeDisplaySource displays;
    DisplayGeometryController controller{displays};
};

TEST_F(DisplayGeometryControllerTest, ChoosesAScreenOnceForEachPresentation)
{
    using enum HUDScreenPlacement;
    // A screen owns its left and bottom edges but not its right and top ones. So (0, 400) belongs
    // to screen 1, while (-500, 800) lies just above screen 2 and falls back to the main one.
    for (const auto& [placement, pointer, expected] :
         std::vector<std::tuple<HUDScreenPlacement, QPointF, quint32>>{{mainScreen, {-500, 400}, 1},
                                                                       {withCursor, {-500, 800}, 1},
                                                                       {withCursor, {0, 400}, 1},
                                                                       {withCursor, {-1000, 0}, 2}}) {
        displays.pointer = pointer;
        controller.beginPresentation(placement, Size::standard(132));
        EXPECT_EQ(display(), expected) << pointer.x() << ", " << pointer.y();
    }

    // Resizing keeps the chosen screen although the pointer has left it: -1000 + (1000 - 500) / 2
    // = -750 and 800 - 233 = 567.
    displays.pointer = {500, 400};
    controller.resize(Size::phrase(233));
    EXPECT_EQ(controller.geometry()->frame, QRectF(-750, 567, 500, 233));
    controller.beginPresentation(withCursor, Size::compact());
    EXPECT_EQ(display(), 1U);
    controller.endPresentation();
    controller.resize(Size::compact());
    EXPECT_FALSE(controller.geometry());
}

TEST_F(DisplayGeometryControllerTest, FollowsWakingButNotSleepingAndLogsBothUntilStopped)
{
    controller.start(&settings.diagnostics());
    // A second start must change nothing: the log below holds one monitoringStarted and each
    // signal once.
    controller.start(&settings.diagnostics());
    displays.pointer = {-500, 400};
    controller.beginPresentation(HUDScreenPlacement::withCursor, Size::standard(132));

    displays.screens.removeLast();
    Q_EMIT displays.systemWillSleep();
    Q_EMIT displays.screensDidSleep();
    // Screen 2 is already gone, yet the placement stays until the wake.
    EXPECT_EQ(display(), 2U);
    Q_EMIT displays.systemDidWake();
    EXPECT_EQ(display(), 1U);
    controller.stop();
    Q_EMIT displays.screensDidWake();
    EXPECT_FALSE(controller.geometry());

    std::vector<std::tuple<Action, int, bool>> log;
    for (const DiagnosticEvent& event : events(DiagnosticEvent::Kind::displayEnvironment))
        log.emplace_back(*event.displayEnvironmentAction, event.displayContext->screenCount,
                         event.displayContext->configurationChanged);
    // The removal counts as a change only in the first event after it, and the wake sent after
    // stop leaves no entry.
    EXPECT_EQ(log, (decltype(log){{Action::monitoringStarted, 2, false},
                                  {Action::systemWillSleep, 1, true},
                                  {Action::screensDidSleep, 1, false},
                                  {Action::systemDidWake, 1, false}}));
}

} // namespace
} // namespace quillory
