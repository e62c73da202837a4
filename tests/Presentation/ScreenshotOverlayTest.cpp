/*
 * Runs screenshot selections on overlay windows with simulated mouse and keys, while displays,
 * window system, desktop picture and clock are controlled by the test. A selection starts with
 * start(), which collects each result in a list, and ends with a rectangle or a cancellation. The
 * helpers look up the visible overlay windows at every use, so they can only be called while a
 * selection is showing.
 */
#include "Platform/ScreenCoordinates.h"
#include "Presentation/Screenshot/ScreenshotOverlayController.h"
#include "support/FakeDisplaySource.h"
#include "support/FakeWindowSystem.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace quillory {
namespace {

using Result = ScreenshotSelectionResult;
using testing::ElementsAre;

// Supplies a small picture of one colour. The colour is read after the wait, so changing it
// affects the pictures delivered from then on.
struct PlainBackdrop final : DesktopBackdrop {
    Task<QImage> picture(quint32, std::stop_token stop) override
    {
        co_await nextTurn(stop);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        co_return image;
    }

    QColor color = Qt::white;
};

class ScreenshotOverlay : public testing::Test {
protected:
    ScreenshotOverlay()
    {
        // Gives the described display the identity of the screen Qt really has. The scale of 2
        // differs from the usual 1, so a selection shows whether it was passed on.
        displays.screens[0].id = displayID(*QGuiApplication::primaryScreen());
        displays.screens[0].scale = 2;
    }

    void start()
    {
        overlay.startSelection([this](const Result& result) { results.push_back(result); });
        drainEvents();
    }

    // Searches afresh each time, because another selection brings other windows and closed ones
    // are skipped as invisible.
    static QList<ScreenshotOverlayWindow*> windows()
    {
        QList<ScreenshotOverlayWindow*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<ScreenshotOverlayWindow*>(widget); window && window->isVisible())
                shown.append(window);
        }
        return shown;
    }

    // Leaves the button down, so the rectangle can be examined before the selection ends.
    static void beginDrag(QPoint from, QPoint to, int window = 0)
    {
        QTest::mousePress(windows().at(window), Qt::LeftButton, {}, from);
        QTest::mouseMove(windows().at(window), to);
    }

    static void drag(QPoint from, QPoint to)
    {
        beginDrag(from, to);
        QTest::mouseRelease(windows().at(0), Qt::LeftButton, {}, to);
    }

    FakeWindowSystem windowSystem;
    FakeDisplaySource displays;
    PlainBackdrop backdrop;
    ManualClock clock;
    std::vector<Result> results;
    // Declared last because it uses the four objects above, and so is destroyed before them.
    ScreenshotOverlayController overlay{windowSystem, displays, backdrop, clock};
};

TEST_F(ScreenshotOverlay, ADragOfEightPointsSelectsAndReplacesAnEarlierSelection)
{
    start();
    // Starting again cancels the first selection, which gives the first result, and leaves a
    // single window.
    start();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windowSystem.keyboardHolder, windows()[0]->windowHandle());
    EXPECT_EQ(windowSystem.raisedLevels.last(), WindowLevel::selectionOverlay);
    QTest::keyClick(windows()[0], Qt::Key_A);
    // Drawn up and to the left, yet the result is the upright rectangle at (100, 50), and 8 by 8
    // is just large enough.
    drag({108, 58}, {100, 50});

    const DisplaySnapshot& screen = displays.screens[0];
    EXPECT_THAT(results,
                ElementsAre(Result(Result::Cancelled{}), Result(Result::Selected{ScreenAreaSelection::make(
                                                             screen.id, screen.frame, {100, 50, 8, 8}, 2)})));
    EXPECT_TRUE(windows().isEmpty());
}

TEST_F(ScreenshotOverlay, EachWayOutCancelsOnceAndGivesTheKeyboardBack)
{
    // Not an overlay window: Escape and the right button must cancel from elsewhere in the
    // application too.
    QWidget hud;
    // The drag to (17, 100) is 90 tall but only 7 wide, so it cancels: both sides must reach 8.
    const std::function<void()> waysOut[] = {
        [&] { QTest::keyClick(&hud, Qt::Key_Escape); },
        [&] { QTest::mouseClick(&hud, Qt::RightButton); },
        [&] { drag({10, 10}, {17, 100}); },
        [&] { drag({10, 10}, {10, 10}); },
        [&] { Q_EMIT displays.screenParametersChanged(); },
        [&] { overlay.cancelSelection(); },
    };
    for (const auto& leave : waysOut) {
        SCOPED_TRACE(&leave - waysOut);
        start();
        leave();
        EXPECT_FALSE(overlay.isSelecting() || windowSystem.keyboardHolder);
        EXPECT_TRUE(windows().isEmpty());
        // With the selection already over, this must not deliver a second cancellation.
        overlay.cancelSelection();
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(Result(Result::Cancelled{})));
    }
}

TEST_F(ScreenshotOverlay, OnlyOneScreenShowsARectangle)
{
    displays.screens.append(displays.screens[0]);
    start();
    beginDrag({10, 10}, {50, 50}, 0);
    // A drag on the second window clears the rectangle of the first, though its button was never
    // released.
    beginDrag({20, 20}, {50, 50}, 1);
    EXPECT_EQ(windows()[0]->selectedRect(), std::nullopt);
    EXPECT_EQ(windows()[1]->selectedRect(), QRectF(20, 20, 30, 30));
}

TEST_F(ScreenshotOverlay, DimsAllButTheRectangleAndFollowsTheDesktopWithoutACompositor)
{
    windowSystem.hasCompositor = false;
    start();
    beginDrag({100, 100}, {200, 200});
    backdrop.color = Qt::red;
    // The first picture was white, so red inside the rectangle proves that a new one was fetched
    // as time passed. Outside, 255 is dimmed to 45 percent, which is 115.
    clock.advance(1s);

    const QImage shown = windows()[0]->grab().toImage();
    EXPECT_EQ(shown.pixelColor(150, 150), Qt::red);
    EXPECT_EQ(shown.pixelColor(100, 150), Qt::white);
    EXPECT_EQ(shown.pixelColor(99, 150), QColor(115, 0, 0));
}

TEST_F(ScreenshotOverlay, TheSizeLabelStaysOnTheScreen)
{
    // Normally the label sits 5 below the selection: 10 + 100 + 5 = 115. In the second case it
    // would end at 599, too close to the edge at 600, so it goes above: 500 - 5 - 14 = 481. The
    // third has no room above or below and is kept inside the screen, 8 from the right edge.
    const std::pair<QRectF, QPointF> cases[] = {
        {{10, 10, 100, 100}, {10, 115}},
        {{10, 500, 100, 80}, {10, 481}},
        {{780, 0, 20, 600}, {742, 4}},
    };
    for (const auto& [selection, origin] : cases)
        EXPECT_EQ(ScreenshotOverlayWindow::sizeLabelOrigin(selection, {50, 14}, {800, 600}), origin);
}

} // namespace
} // namespace quillory
