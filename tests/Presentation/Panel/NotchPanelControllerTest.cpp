/*
 * Checks how the panel appears, takes and returns the keyboard, and goes away, with windows,
 * displays, workspace and time under the test's control. The fixture writes the controller's focus
 * changes, retractions and closings into one list, so a test can check their order, and the
 * requested actions into another. A test presents through show(), then clicks, switches
 * applications or advances the clock, and looks at the panel and both lists. Rounds of a loop
 * share one fixture, so what one round leaves behind can reach the next.
 */
#include "support/PanelFixture.h"
#include "support/Testing.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

namespace quillory {
namespace {

using testing::ElementsAre;
using PanelAction = DiagnosticEvent::PanelAction;

const RunningApplication editorApp{4001, "editor"};
const RunningApplication browserApp{4002, "browser"};

struct NotchPanelControllerTest : testing::Test, PanelFixture {
    NotchPanelControllerTest()
    {
        // In front before the first show(), so this is the application a later hide can
        // reactivate.
        workspace.frontmost = editorApp;
        displayGeometry.start(nullptr);
        panelController.onAction = [this](HUDPanelAction action) { actions << action; };
        panelController.onFocusChange = [this](bool isKey) { log << (isKey ? "key" : "not key"); };
        panelController.onRetract = [this] { log << "retract"; };
        panelController.onClose = [this] { log << "close"; };
    }

    // The height is that of the island, not of the window, which is 120 taller: 240 gives a panel
    // of 360.
    void show(HUDPanelFocus focus = HUDPanelFocus::takeKey, double height = 132)
    {
        panelController.show(content, state, HUDPresentationSize::standard(height),
                             HUDScreenPlacement::withCursor, focus);
        drainEvents();
    }
    // Sends the click to the native window, so Qt itself finds the widget under the position,
    // which is in panel coordinates.
    void clickPanel(QPoint position)
    {
        QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, position);
    }

    NotchPanel& panel = panelController.panel();
    // RequestID() gives a new identity each time. While the panel is up, keeping it makes the next
    // show() an update, and replacing it starts another presentation.
    HUDState state{HUDPhase::Input{}, TranslationMode::input, RequestID()};
    QStringList log;
    QList<HUDPanelAction> actions;
};

TEST_F(NotchPanelControllerTest, UpdatesInPlaceForTheSameRequestAndStartsAfreshForAnother)
{
    show();
    show(HUDPanelFocus::keepCurrent, 240);
    EXPECT_EQ(panel.size(), QSize(680, 360));
    EXPECT_EQ(content.size(), panel.size());
    // The island is 480 wide inside a window of 680, which leaves a margin of 100 on either side
    // that takes no clicks.
    EXPECT_EQ(windows.clickableArea, QRect(100, 0, 480, 240));
    EXPECT_THAT(log, ElementsAre("key"));

    show(HUDPanelFocus::resignKey);
    EXPECT_FALSE(windows.keyboardHolder);
    // Under a new request the old presentation is closed first, hence "close" before the second
    // "key".
    state.requestID = RequestID();
    show();
    EXPECT_THAT(log, ElementsAre("key", "not key", "close", "key"));
}

TEST_F(NotchPanelControllerTest, StaysTallUntilTheIslandHasShrunk)
{
    // Plays one frame of the island's animation by giving the outline it has reached.
    const auto draw = [this](int height) {
        QPainterPath island;
        island.addRect(100, 0, 480, height);
        content.outline = island;
    };
    show(HUDPanelFocus::takeKey, 600);
    draw(600);
    show(HUDPanelFocus::takeKey, 181);
    draw(400);
    // The new island needs only 181 + 120 = 301, but 400 of it is still drawn, so a smaller window
    // would cut it off. The height drops in one step, once the outline has reached its target.
    EXPECT_EQ(panel.height(), 720);
    draw(181);
    EXPECT_EQ(panel.height(), 301);
}

TEST_F(NotchPanelControllerTest, GivesTheKeyboardBackAtOnceAndLeavesAfterRetracting)
{
    for (const auto& [reducesMotion, duration] : {std::pair(false, 680ms), std::pair(true, 200ms)}) {
        appearance.reducesMotion = reducesMotion;
        log.clear();
        show();
        panelController.hide(true, true);
        // A second hide during the retraction must neither restart the wait nor add another
        // "retract".
        panelController.hide(true, true);
        // Keyboard and clicks are released at once, while the panel stays visible for the whole
        // duration: at 679 ms it is still there, at 680 it is gone.
        EXPECT_FALSE(windows.keyboardHolder);
        EXPECT_FALSE(windows.isWatchingClicks);
        EXPECT_TRUE(windows.clickableArea.isEmpty());
        clock.advance(duration - 1ms);
        EXPECT_TRUE(panel.isVisible());
        clock.advance(1ms);
        EXPECT_FALSE(panel.isVisible());
        EXPECT_FALSE(displayGeometry.geometry());
        EXPECT_EQ(panelController.state(), HUDState::hidden());
        EXPECT_THAT(log, ElementsAre("key", "retract", "close"));
    }
}

TEST_F(NotchPanelControllerTest, ARetractionIsOvertakenByAShowAndCutShortByAPlainHide)
{
    show();
    panelController.hide(true, true);
    clock.advance(100ms);
    show();
    // Runs well past the 680 ms of the first retraction, whose end must no longer hide the panel.
    clock.advance(1s);
    EXPECT_TRUE(panel.isVisible());

    panelController.hide(true, true);
    // Without the animation the hide takes effect immediately. The second that follows shows that
    // the retraction it replaced doesn't log another "close".
    panelController.hide(true, false);
    EXPECT_FALSE(panel.isVisible());
    clock.advance(1s);
    EXPECT_THAT(log, ElementsAre("key", "retract", "key", "retract", "close"));
}

TEST_F(NotchPanelControllerTest, ReactivatesThePreviousApplicationOnlyIfTheUserWentNowhereElse)
{
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        bool restores;
    } cases[]{
        {"nothing", [] {}, true},
        {"the same application", [&] { workspace.bringToFront(editorApp); }, true},
        {"another application", [&] { workspace.bringToFront(browserApp); }, false},
        {"another workspace", [&] { Q_EMIT workspace.activeSpaceDidChange(); }, false},
        {"the keyboard taken", [&] { windows.loseKeyboard(); }, false},
        {"a click outside",
         [&] {
             // Puts this process in front without reporting a switch, so the click alone tells
             // that the user moved on.
             workspace.frontmost = FakeWorkspace::current();
             windows.clickElsewhere();
         },
         false},
        {"terminated", [&] { workspace.terminated << editorApp.processIdentifier; }, false},
    };
    // "terminated" has to stay the last case: the list isn't cleared between rounds, so the editor
    // would count as ended in a later one.
    for (const auto& [name, meanwhile, restores] : cases) {
        workspace.frontmost = editorApp;
        workspace.activated.clear();
        show();
        meanwhile();
        // Every round hides with this process in front, so the outcome depends on what happened in
        // between.
        workspace.bringToFront(FakeWorkspace::current());
        panelController.hide(true, false);
        EXPECT_EQ(workspace.activated, restores ? QList{editorApp} : QList<RunningApplication>()) << name;
    }
}

TEST_F(NotchPanelControllerTest, OnlyAClickOutsideTheIslandAndItsPopUpsCloses)
{
    // The default island covers x from 100 to 579 and y from 0 to 131. The click at x 99 therefore
    // just misses it, and (100, 131) is its lower left corner.
    const struct {
        const char* name;
        std::function<void()> click;
        bool closes;
    } cases[]{
        {"another program", [&] { windows.clickElsewhere(); }, true},
        {"the margin", [&] { clickPanel({99, 50}); }, true},
        {"the island",
         [&] {
             // The press arrives both as a report from the window system and as the window's own
             // event. The panel was shown without asking for the keyboard, so it is the click that
             // makes it key.
             Q_EMIT windows.pointerPressed(panel.mapToGlobal(QPoint(100, 131)), 1);
             clickPanel({100, 131});
             EXPECT_TRUE(panel.isKey());
         },
         false},
        {"a pop-up",
         [&] {
             QMenu menu(&content);
             menu.addAction("Copy");
             menu.popup({0, 0});
             windows.clickElsewhere();
         },
         false},
        {"pinned",
         [&] {
             state.isPinned = true;
             show();
             windows.clickElsewhere();
         },
         false},
        {"selecting an area",
         [&] {
             state.phase = HUDPhase::ScreenshotSelection{};
             show();
             windows.clickElsewhere();
         },
         false},
        {"turned off",
         [&] {
             // Stays off for the rest of the test, so no case that expects a close may follow.
             settings.closesOnClickOutside = false;
             windows.clickElsewhere();
         },
         false},
    };
    for (const auto& [name, click, closes] : cases) {
        // Undoes the pin and the phase of earlier rounds.
        state = {HUDPhase::Input{}, TranslationMode::input, RequestID()};
        actions.clear();
        show(HUDPanelFocus::keepCurrent);
        click();
        EXPECT_EQ(panelController.isPresented(), !closes) << name;
        EXPECT_EQ(actions.count(HUDPanelAction::close), closes ? 1 : 0) << name;
    }
}

TEST_F(NotchPanelControllerTest, CommandsYieldToASelectionAnInputMethodAndOtherWindows)
{
    using enum HUDPanelAction;
    QTextEdit editor("text", &content);
    QTextEdit otherWindow;
    state.phase = HUDPhase::Result{};
    show();
    editor.setFocus();

    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(panelController.state().isPinned);
    // With text selected, Ctrl+C belongs to the editor, so no second copy action is recorded.
    // Escape in another window and Escape during composition are left alone too.
    editor.selectAll();
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&otherWindow, Qt::Key_Escape);
    QInputMethodEvent composing("にほ", {});
    QApplication::sendEvent(&editor, &composing);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_THAT(actions, ElementsAre(copyTranslation, togglePin));

    // An empty event ends the composition, and Escape reaches the panel again, closing it although
    // it is pinned.
    QInputMethodEvent cancelled;
    QApplication::sendEvent(&editor, &cancelled);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_THAT(actions, ElementsAre(copyTranslation, togglePin, close));
    EXPECT_FALSE(panelController.isPresented());
}

TEST_F(NotchPanelControllerTest, WaitsOffScreenWhileThereIsNoScreen)
{
    const auto screens = std::exchange(displays.screens, {});
    show();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(windows.keyboardHolder);

    displays.screens = screens;
    // The presentation requested earlier appears by itself, with no second show().
    Q_EMIT displays.screenParametersChanged();
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(NotchPanelControllerTest, LogsAPresentationFromRequestToHidden)
{
    using enum PanelAction;
    show();
    clock.advance(200ms);
    Q_EMIT workspace.activeSpaceDidChange();
    // Now 499 ms after the show. The snapshot comes one millisecond later, 300 ms after the change
    // of workspace, which it reports as a changed context.
    clock.advance(299ms);
    EXPECT_EQ(events(DiagnosticEvent::Kind::panel).last().panelAction, activeSpaceChanged);
    clock.advance(1ms);
    const PanelSnapshot snapshot = events(DiagnosticEvent::Kind::panel).last().panelSnapshot.value();
    EXPECT_TRUE(snapshot.visible && snapshot.key && snapshot.sourceIsFrontmost && snapshot.contextChanged);
    EXPECT_EQ(snapshot.cursorOnTargetScreen, true);
    // Shutting down hides the panel too, which supplies the final "hidden" event.
    panelController.shutdown();

    QList<PanelAction> recorded;
    for (const DiagnosticEvent& event : events(DiagnosticEvent::Kind::panel)) {
        recorded << event.panelAction.value();
        EXPECT_EQ(event.phase, DiagnosticEvent::Phase::input);
    }
    EXPECT_THAT(recorded, ElementsAre(showRequested, activeSpaceMoveRequested, focusRequested, becameKey,
                                      focusReturned, shown, activeSpaceChanged, settled, hidden));
}

} // namespace
} // namespace quillory
