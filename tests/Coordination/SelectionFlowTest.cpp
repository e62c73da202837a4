/*
 * Translates text selected in another application, and covers the fallback in which the user
 * copies it by hand. A press starts a capture that stays open until the test lets it succeed or
 * fail, so other presses and the clock can come in between. While the manual copy help is up, the
 * next press looks at the pasteboard instead of capturing. Whether it does depends on the content,
 * the frontmost application and the time passed.
 */
#include "CoordinatorFixture.h"

namespace quillory {
namespace {

struct SelectionFlow : CoordinatorFixture {
    // The press opens the capture that succeed then completes; the result reaches the coordinator
    // when the events are drained.
    void select(const QString& text)
    {
        press(selection);
        capture.succeed(text);
        drainEvents();
    }
    void failCapture(TextCaptureError error)
    {
        press(selection);
        capture.fail(error);
        drainEvents();
    }
};

TEST_F(SelectionFlow, ShowsTheHUDOnlyOnceTheTextIsThere)
{
    press(selection);
    EXPECT_FALSE(panel.isPresented());
    capture.succeed("good morning\r\n");
    drainEvents();
    EXPECT_TRUE(windows.keyboardHolder);
    EXPECT_EQ(lastSent(), "en>ru good morning");
    answer();
    EXPECT_EQ(hud.source(), "Editor");

    // With FakeWorkspace::current() in front, the first press closes the HUD and the second
    // captures from process 42, so the target is not simply whatever is frontmost.
    workspace.frontmost = FakeWorkspace::current();
    press(selection);
    EXPECT_FALSE(panel.isPresented());
    press(selection);
    EXPECT_EQ(capture.calls.back().application->processIdentifier, 42);
}

TEST_F(SelectionFlow, EachFailureHasItsMessage)
{
    const std::pair<std::function<void()>, HUDPhase> cases[] = {
        {[&] { select(" \n"); }, failed(HUDFailure::NoSelection{})},
        {[&] { select(QString(5001, 'a')); }, failed(TranslationError::textTooLong(5000))},
        {[&] { failCapture(TextCaptureError::noSelection); }, failed(HUDFailure::NoSelection{})},
        {[&] { failCapture(TextCaptureError::protectedSource); }, failed(HUDFailure::ProtectedSource{})},
        {[&] { failCapture(TextCaptureError::permissionDenied); },
         failed(HUDFailure::PermissionRequired{SystemPermission::accessibility})},
    };
    for (const auto& each : cases) {
        each.first();
        EXPECT_EQ(panel.state().phase, each.second) << &each - cases;
        // Each case has to begin without a HUD, since a press can also close one that is open.
        coordinator->closeHUD();
    }
    EXPECT_TRUE(provider->calls.empty());
}

TEST_F(SelectionFlow, ACaptureThatWasOvertakenNeverReachesTheHUD)
{
    press(selection);
    // The text is ready but not yet delivered when the input shortcut is handled, so the capture
    // ends in a HUD that already belongs to another request.
    capture.succeed("stale");
    coordinator->handleTranslate(input);
    drainEvents();
    EXPECT_TRUE(phase().is<HUDPhase::Input>());
    EXPECT_TRUE(provider->calls.empty());
}

TEST_F(SelectionFlow, AnEarlierHUDNeitherHoldsTheKeyboardNorCancelsASlowCapture)
{
    press(input);
    press(selection);
    EXPECT_FALSE(windows.keyboardHolder);

    press(input);
    coordinator->closeHUD();
    // The clock moves on both before and during the capture, so whatever the closed HUD had still
    // scheduled gets its turn and must not cancel the capture.
    clock.advance(400ms);
    press(selection);
    clock.advance(500ms);
    capture.succeed("hello");
    drainEvents();
    EXPECT_EQ(provider->calls.size(), 1U);
}

TEST_F(SelectionFlow, TheManualCopyHelpWaitsForNewText)
{
    pasteboard.copy("copied long ago");
    failCapture(TextCaptureError::manualCopyRequired);
    EXPECT_FALSE(windows.keyboardHolder);

    press(selection);
    // No text and blank text both change the pasteboard, yet neither is the copy that the help
    // waits for.
    for (const auto& unusable : {std::optional<QString>(), std::optional<QString>(" ")}) {
        pasteboard.copy(unusable);
        press(selection);
    }
    // Nor does a copy that came late and was undone.
    pasteboard.copy("late");
    // The pasteboard has changed since the help appeared, but it holds the old text again. Going
    // by the change count alone would translate "copied long ago".
    pasteboard.restore({.representations = {{.data = "copied long ago"}}}, pasteboard.changeCount());
    press(selection);
    EXPECT_TRUE(phase().is<HUDPhase::ManualCopyHelp>());

    // Exactly 30 seconds is still in time; the next test goes one millisecond further. The fresh
    // text is used directly, which is why the capture count stays at one.
    clock.advance(30s);
    pasteboard.copy("fresh");
    press(selection);
    EXPECT_EQ(lastSent(), "en>ru fresh");
    answer();
    EXPECT_TRUE(panel.state().phase.is<HUDPhase::Result>());
    EXPECT_EQ(capture.calls.size(), 1U);
}

TEST_F(SelectionFlow, TheManualCopyHelpLapsesWithTimeOrInAnotherApplication)
{
    // After either lapse, the press must start an ordinary capture and leave the newly copied text
    // unread, so nothing is sent.
    const std::function<void()> lapses[] = {[&] { clock.advance(30'001ms); },
                                            [&] { workspace.frontmost = RunningApplication{43}; }};
    for (const auto& lapse : lapses) {
        failCapture(TextCaptureError::manualCopyRequired);
        lapse();
        pasteboard.copy("something private");
        const auto captures = capture.calls.size();
        press(selection);
        EXPECT_EQ(capture.calls.size(), captures + 1);
    }
    EXPECT_TRUE(provider->calls.empty());
}

} // namespace
} // namespace quillory
