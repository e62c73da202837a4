/*
 * Drives the HUD's model without its widgets: a test assigns properties such as state and draft,
 * then reads derived values, what the callbacks recorded or the height asked for. Time comes from
 * a manual clock, so the copy feedback runs out only when a test advances it.
 */
#include "Presentation/HUD/HUDPresentation.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using testing::ElementsAre;

struct HUDPresentationTest : testing::Test {
    ManualClock clock;
    HUDPresentation hud{clock};

    void showResult(const QString& translation, const std::optional<WordDetails>& details = std::nullopt)
    {
        hud.state = HUDState{HUDPhase::Result{
            {.originalText = "source", .translatedText = translation, .wordDetails = details}}};
    }
};

TEST_F(HUDPresentationTest, AResultFillsTheDraftQuietlyAndStaysOnShowWhileRetracting)
{
    QStringList edits;
    int phaseChanges = 0;
    hud.onDraftChange = [&](const QString& draft) { edits << draft; };
    hud.onPhaseChange = [&](const HUDPhase&) { ++phaseChanges; };

    showResult("перевод");
    EXPECT_EQ(hud.draft(), "source");
    hud.draft = "edited";
    // Pinning changes the state but not the phase, so it must neither refill the draft nor count
    // as a phase change; only the result and the retraction do.
    hud.state.update([](HUDState& state) { state.isPinned = true; });
    EXPECT_EQ(hud.draft(), "edited");
    hud.state = HUDState{HUDPhase::Retracting{}};

    EXPECT_EQ(hud.result()->translatedText, "перевод");
    EXPECT_THAT(edits, ElementsAre("edited"));
    EXPECT_EQ(phaseChanges, 2);
}

TEST_F(HUDPresentationTest, SubmitsUpTo5000Scalars)
{
    std::vector<HUDViewAction> actions;
    hud.onAction = [&](const HUDViewAction& action) { actions.push_back(action); };
    // Each emoji is one scalar but two UTF-16 units, so this text has 10,000 units and is still
    // allowed; one more letter makes 5001 scalars.
    const QString longest = QString("\U0001F600").repeated(5000);
    for (const QString& draft : {QString(" \n"), QString("a\r\nb "), longest, longest + "a"}) {
        hud.draft = draft;
        hud.submit(false);
    }

    EXPECT_EQ(actions,
              (std::vector<HUDViewAction>{HUDViewAction::Submit{"a\nb"}, HUDViewAction::Submit{longest}}));
    // Two drafts are refused but only one shake is counted; the overlong one ends in a failure.
    EXPECT_EQ(hud.inputShakeCycles(), 1);
    EXPECT_EQ(*hud.state().phase.failure(), HUDFailure::Translation{TranslationError::textTooLong(5000)});
}

TEST_F(HUDPresentationTest, TheCopyFeedbackLastsFromTheLatestCopy)
{
    hud.triggerCopyFeedback(1500ms);
    clock.advance(1s);
    hud.triggerCopyFeedback(1500ms);
    // The second copy moves the end from 1500 to 2500 ms. The clock stands at 2499 here and
    // reaches 2500 with the next step.
    clock.advance(1499ms);
    EXPECT_TRUE(hud.isCopied());
    clock.advance(1ms);
    EXPECT_FALSE(hud.isCopied());
}

TEST_F(HUDPresentationTest, MergesTheDictionaryAndAsksForRoomToShowIt)
{
    showResult("дом", WordDetails{" haʊs\n",
                                  {{"noun", {"a", " "}}, {"Noun", {"b"}}, {"verb", {""}}, {"noun", {"c"}}}});
    EXPECT_EQ(hud.phonetic(), "haʊs");
    EXPECT_EQ(hud.visiblePartsOfSpeech(), (QList<PartOfSpeech>{{"noun", {"a", "c"}}, {"verb", {}}}));
    EXPECT_EQ(hud.presentationSize().height, 221);

    showResult("дом", WordDetails{" ", {{"verb", {""}}}});
    hud.speechState = SpeechPlaybackState::Error{};
    EXPECT_EQ(hud.phonetic(), std::nullopt);
    EXPECT_EQ(hud.presentationSize().height, 216);

    hud.cancelSpeaking();
    hud.resultStyle = HUDResultStyle::phrase;
    // An e with a combining accent counts once, so these 1000 units are 500 characters and keep
    // the low height; 501 characters ask for 600.
    showResult(QString("e\u0301").repeated(500));
    EXPECT_EQ(hud.presentationSize().height, 233);
    showResult(QString(501, 'e'));
    EXPECT_EQ(hud.presentationSize().height, 600);
}

} // namespace
} // namespace quillory
