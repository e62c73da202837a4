/*
 * Follows typed text from the shortcut to its result, its failure or the closing of the HUD. Here
 * press opens and closes the HUD, submit sends the draft, and answer or a prepared failure
 * completes the provider's call. The tests advance the clock by hand, so they can act in the
 * middle of a retraction or a retry countdown. Many of them leave a call open on purpose and then
 * check what its late end may still change.
 */
#include "CoordinatorFixture.h"

namespace quillory {
namespace {

struct InputFlow : CoordinatorFixture {};

TEST_F(InputFlow, PreviewsTheDirectionThenTranslates)
{
    press(input);
    EXPECT_TRUE(windows.keyboardHolder);
    EXPECT_EQ(hud.direction(), "RU → EN");

    const std::pair<DetectedLanguageResult, const char*> previews[] = {
        {LanguageCode{"zh-Hans"}, "ZH-HANS → RU"},
        {std::nullopt, "AUTO → RU"},
        {LanguageCode{"en"}, "EN → RU"}};
    // Each round changes the detector's answer and then the draft, and the label has to follow
    // before anything is submitted.
    for (const auto& [detected, label] : previews) {
        detector.assessment.result = detected;
        hud.draft = hud.draft() + "a";
        EXPECT_EQ(hud.direction(), label);
    }
    // A blank draft falls back to the direction shown on opening, although the detector would
    // still answer English.
    hud.draft = " ";
    EXPECT_EQ(hud.direction(), "RU → EN");

    // The outer blanks are trimmed and the CRLF inside becomes one line feed before the text is
    // sent.
    submit(" good\r\nmorning ");
    EXPECT_EQ(lastSent(), "en>ru good\nmorning");
    EXPECT_TRUE(phase().is<HUDPhase::Loading>());
    answer();
    EXPECT_EQ(hud.result()->translatedText, "google:good\nmorning");
    EXPECT_EQ(hud.resultStyle(), HUDResultStyle::phrase);
    EXPECT_EQ(panel.state(), hud.state());
    EXPECT_EQ(pasteboard.changeCount(), 0);
}

TEST_F(InputFlow, AnOverlongDraftFailsInThePanelToo)
{
    press(input);
    // One character more than the limit that the error carries.
    submit(QString(5001, 'a'));
    EXPECT_EQ(panel.state().phase, failed(TranslationError::textTooLong(5000)));
    EXPECT_TRUE(provider->calls.empty());
}

TEST_F(InputFlow, TheSameShortcutClosesAndAPressDuringTheRetractionReopens)
{
    press(input);
    submit("hello");
    press(input);
    EXPECT_TRUE(phase().is<HUDPhase::Retracting>());
    EXPECT_TRUE(provider->calls.back().stop.stop_requested());
    EXPECT_EQ(events(Kind::cancelled).size(), 1);

    // A draft submitted during the retraction is dropped, so the provider still has only the first
    // call.
    submit("typed into the closing HUD");
    EXPECT_EQ(provider->calls.size(), 1U);

    // The answer belongs to the call that was told to stop and must not turn the reopened input
    // into a result. The second that follows shows that the interrupted retraction no longer hides
    // the HUD either.
    press(input);
    answer();
    clock.advance(1s);
    EXPECT_TRUE(phase().is<HUDPhase::Input>());
    EXPECT_EQ(hud.draft(), "");

    act(HUDPanelAction::close);
    clock.advance(1s);
    EXPECT_EQ(hud.state(), HUDState::hidden());
    EXPECT_EQ(coordinator->activeMode(), std::nullopt);
}

TEST_F(InputFlow, ARequestThatOutlivesTheCoordinatorTouchesNothing)
{
    press(input);
    submit("hello");
    // The failure is set while the coordinator lives, but events are drained only after it is
    // gone, so whatever resumes then must do without it.
    provider->calls.back().answer.fail(TranslationError::invalidAPIKey());
    coordinator.reset();
    drainEvents();
    EXPECT_TRUE(events(Kind::failed).isEmpty());
}

TEST_F(InputFlow, AGuessedDirectionIsCorrectedOnce)
{
    // With no fixed source, the first request goes out towards English. The provider then reports
    // English as the source, so the direction turns to en>ru, is stored and is sent again. The
    // second answer reports the target language once more and is accepted all the same; otherwise
    // the two directions could alternate without end.
    settings.hudLanguagePreference =
        HUDLanguagePreference::Manual{std::nullopt, TranslationLanguage::english};
    press(input);
    EXPECT_EQ(hud.direction(), "AUTO → EN");
    submit("hello");
    answer(LanguageCode{"en"});

    EXPECT_TRUE(phase().is<HUDPhase::Loading>());
    EXPECT_EQ(lastSent(), "en>ru hello");
    EXPECT_EQ(hud.direction(), "EN → RU");
    EXPECT_EQ(settings.hudLanguagePreference().direction()->target.rawValue, "ru");

    answer(LanguageCode{"ru"});
    EXPECT_TRUE(phase().is<HUDPhase::Result>());
    EXPECT_EQ(events(Kind::responseReceived).size(), 2);
    EXPECT_EQ(events(Kind::resultPresented).size(), 1);
}

TEST_F(InputFlow, TheProviderSettlesAnUndeterminedSource)
{
    detector.assessment.result.reset();
    press(input);
    submit("Tag");
    answer(LanguageCode{"de"});
    EXPECT_EQ(hud.direction(), "DE → RU");
    EXPECT_EQ(hud.resultStyle(), HUDResultStyle::word);

    // The old target, Russian, becomes the source, but the new target is English and not the
    // German that the provider reported.
    act(HUDPanelAction::changeLanguagePair);
    EXPECT_EQ(lastSent(), "ru>en Tag");
}

TEST_F(InputFlow, ShowsTheCountdownOfARateLimitUntilTheRequestIsReplaced)
{
    provider->failNext(TranslationError::rateLimited(5));
    press(input);
    submit("hello");
    clock.advance(2s);
    EXPECT_EQ(hud.retryCountdown(), 3);
    EXPECT_EQ(events(Kind::retryScheduled).size(), 3);

    // The screenshot request replaces the one that was waiting. Ten seconds are more than the
    // three left on the countdown, so a retry that survived would show up as a second call.
    press(screenshot);
    clock.advance(10s);
    EXPECT_EQ(hud.retryCountdown(), std::nullopt);
    EXPECT_EQ(provider->calls.size(), 1U);
}

TEST_F(InputFlow, RetryRepeatsOnlyWhatMayPass)
{
    // An exception of a foreign type is shown as an empty response and recorded as other. It may
    // be retried, under a new request ID. The invalid key that comes next may not, so the second
    // retry adds no third call.
    provider->failNext(std::runtime_error("unforeseen"));
    provider->failNext(TranslationError::invalidAPIKey());
    press(input);
    submit("hello");
    EXPECT_EQ(phase(), failed(TranslationError::emptyResponse()));
    EXPECT_EQ(events(Kind::failed).last().failure, DiagnosticEvent::Failure::other);
    const auto first = hud.state().requestID;

    act(HUDPanelAction::retry);
    EXPECT_EQ(phase(), failed(TranslationError::invalidAPIKey()));
    EXPECT_NE(hud.state().requestID, first);
    act(HUDPanelAction::retry);
    EXPECT_EQ(provider->calls.size(), 2U);
}

} // namespace
} // namespace quillory
