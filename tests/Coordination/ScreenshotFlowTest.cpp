/*
 * Takes a screenshot from the shortcut through area selection, screen capture and text recognition
 * to the request, with a fake behind each stage. A test makes one stage fail, stop or take its
 * time, then checks what the panel shows and which later stages were reached. The panel's window
 * level matters too: it is raised only while the overlay is up.
 */
#include "CoordinatorFixture.h"

namespace quillory {
namespace {

struct ScreenshotFlow : CoordinatorFixture {
    // Makes a whole selection: the press has to come first, as it puts up the overlay, and
    // drainEvents lets the steps after the selection run.
    void drag()
    {
        press(screenshot);
        overlay.simulateSelection();
        drainEvents();
    }
};

TEST_F(ScreenshotFlow, StaysAboveTheOverlayThenTranslatesWhatItRead)
{
    press(screenshot);
    // While the user selects, the panel stays over the overlay without taking the keyboard. Both
    // change once the selection is made.
    EXPECT_EQ(panel.panel().level(), WindowLevel::aboveSelectionOverlay);
    EXPECT_FALSE(windows.keyboardHolder);

    overlay.simulateSelection();
    drainEvents();
    EXPECT_EQ(panel.panel().level(), WindowLevel::status);
    EXPECT_TRUE(windows.keyboardHolder);
    EXPECT_EQ(lastSent(), "en>ru Hello world");
    answer();
    EXPECT_EQ(hud.source(), "Vision · Google");
}

TEST_F(ScreenshotFlow, EveryWayOutTakesTheOverlayDown)
{
    const std::function<void()> exits[] = {[&] { overlay.simulateCancel(); }, [&] { press(screenshot); },
                                           [&] { coordinator->shutdown(); }};
    // Each way out begins with a press of its own, and the second after it gives the retraction
    // time to end.
    for (const auto& leave : exits) {
        press(screenshot);
        leave();
        clock.advance(1s);
        EXPECT_FALSE(overlay.isSelecting());
        EXPECT_EQ(hud.state(), HUDState::hidden());
        EXPECT_EQ(panel.panel().level(), WindowLevel::status);
    }

    press(screenshot);
    // The completion of the abandoned selection is kept and called once the input HUD is open. Its
    // cancel must not close a HUD that belongs to a newer request.
    const auto lateCompletion = overlay.lastCompletion;
    press(input);
    lateCompletion(ScreenshotSelectionResult::Cancelled{});
    clock.advance(1s);
    EXPECT_FALSE(overlay.isSelecting());
    EXPECT_TRUE(panel.isPresented() && phase().is<HUDPhase::Input>());
}

TEST_F(ScreenshotFlow, EachFailureHasItsMessage)
{
    const HUDPhase notAllowed = failed(HUDFailure::PermissionRequired{SystemPermission::screenRecording});
    // Each step fails earlier in the flow than the one before it.
    const std::pair<std::function<void()>, HUDPhase> cases[] = {
        {[&] { ocr.resultToReturn.text = QString(5001, 'a'); }, failed(TranslationError::textTooLong(5000))},
        {[&] { ocr.resultToReturn.text = " \n"; }, failed(HUDFailure::NoTextRecognized{})},
        {[&] { ocr.errorToThrow = OCRError::recognitionFailed("crashed"); }, failed(HUDFailure::OCRFailed{})},
        {[&] { ocr.errorToThrow = OCRError::noTextFound(); }, failed(HUDFailure::NoTextRecognized{})},
        {[&] { screen.errorToThrow = ScreenCaptureError::permissionDenied(); }, notAllowed},
        {[&] { screen.errorToThrow = ScreenCaptureError::invalidSelection(); },
         failed(HUDFailure::ScreenCaptureFailed{})},
        {[&] { permissions.screenRecording = PermissionStatus::denied; }, notAllowed},
    };
    // The fakes are not reset between cases, so earlier faults stay in place. The order matters: a
    // case moved up would be hidden by, or would hide, its neighbours.
    for (const auto& each : cases) {
        each.first();
        drag();
        // The difference of the two addresses is the index of the case, printed when it fails.
        EXPECT_EQ(panel.state().phase, each.second) << &each - cases;
        coordinator->closeHUD();
    }
    // Seven cases but six selections: with the permission already denied, the flow ends before the
    // overlay is shown.
    EXPECT_EQ(overlay.startSelectionCallCount, 6);
    EXPECT_TRUE(provider->calls.empty());
}

TEST_F(ScreenshotFlow, ALateImageIsDropped)
{
    // The capture still has a second to go when the input shortcut takes over, so the image
    // arrives for a request that is no longer current and must not reach recognition.
    screen.delay = 1s;
    drag();
    press(input);
    clock.advance(1s);
    EXPECT_TRUE(ocr.capturedImages.isEmpty());
    EXPECT_TRUE(phase().is<HUDPhase::Input>());
}

} // namespace
} // namespace quillory
