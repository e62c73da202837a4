/*
 * Drives a translated result through the HUD's actions: copying, speaking and changing the
 * language pair. The tests reach a phase with showResultFor, or with submit and answer, then read
 * the HUD model and the pasteboard, audio and provider fakes. Between submit and answer the new
 * request is still open, which is how an action can be made to fall between two results.
 */
#include "CoordinatorFixture.h"

namespace quillory {
namespace {

struct HUDActions : CoordinatorFixture {};

TEST_F(HUDActions, CopiesOnlyAResultThatIsStillCurrent)
{
    showResultFor("hello");
    // The first press meets a pasteboard that refuses the write, so isCopied has to follow the
    // outcome and not the press.
    pasteboard.isWritable = false;
    act(HUDPanelAction::copyTranslation);
    EXPECT_FALSE(hud.isCopied());

    pasteboard.isWritable = true;
    act(HUDPanelAction::copyTranslation);
    EXPECT_EQ(pasteboard.text, "google:hello");
    EXPECT_TRUE(hud.isCopied());

    // One press comes while the next request is loading and one after the close. Neither may
    // write, so the count stays at the single write above.
    submit("another");
    act(HUDPanelAction::copyTranslation);
    answer();
    act(HUDPanelAction::close);
    act(HUDPanelAction::copyTranslation);
    EXPECT_EQ(pasteboard.changeCount(), 1);
}

TEST_F(HUDActions, CopiesEveryResultAndSpeaksSingleWordsWhenAsked)
{
    settings.copiesTranslationAutomatically = true;
    settings.speaksSingleWords = true;
    showResultFor("two words");
    EXPECT_EQ(pasteboard.text, "google:two words");
    EXPECT_TRUE(audio.playbacks.isEmpty());

    submit("word");
    answer();
    // Both results were copied or could be, but only the one-word text is spoken, in the language
    // of the translation and not of the typed word.
    ASSERT_EQ(audio.playbacks.size(), 1);
    EXPECT_EQ(audio.playbacks[0].language.rawValue, "ru");
}

TEST_F(HUDActions, TheVoiceIsPreparedOnlyOnceAResultIsShown)
{
    press(input);
    submit("hello");
    provider->calls.back().answer.fail(TranslationError::offline());
    drainEvents();
    EXPECT_EQ(audio.voicePreparations, 0);
    submit("hello");
    answer();
    EXPECT_EQ(audio.voicePreparations, 1);
}

TEST_F(HUDActions, SpeechBelongsToItsRequest)
{
    showResultFor("hello");
    act(HUDPanelAction::toggleSpeech);
    audio.report(SpeechPlaybackState::Playing{});
    EXPECT_TRUE(hud.isSpeaking());
    act(HUDPanelAction::toggleSpeech);
    EXPECT_FALSE(hud.isSpeaking() || audio.isActive());

    // Speech is requested but not yet reported as playing when another request replaces it. The
    // old playback's late report must not mark the new result as speaking.
    act(HUDPanelAction::toggleSpeech);
    submit("another");
    answer();
    EXPECT_FALSE(audio.playbacks.last().isCurrent());
    audio.playbacks.last().onStateChange(SpeechPlaybackState::Playing{});
    EXPECT_FALSE(hud.isSpeaking());
}

TEST_F(HUDActions, AChosenPairIsStoredAndTranslatesTheResultAgain)
{
    showResultFor("hello");
    act(HUDViewAction::ChooseLanguages{});
    act(HUDPanelAction::changeLanguagePair);
    // Equal languages, an automatic target and the code xx are each refused: the chooser stays
    // open and the provider keeps its one call.
    for (const auto& [source, target] : {std::pair{"de", "de"}, {"de", "auto"}, {"xx", "de"}})
        act(HUDViewAction::ApplyLanguages{{source}, {target}});
    EXPECT_TRUE(hud.showsLanguageChooser());
    EXPECT_EQ(provider->calls.size(), 1U);

    act(HUDViewAction::ApplyLanguages{LanguageCode::automatic(), {"de"}});
    EXPECT_EQ(lastSent(), "auto>de hello");
    EXPECT_EQ(hud.languageMode(), HUDLanguageMode::manual);
    EXPECT_FALSE(hud.showsLanguageChooser());

    answer();
    act(HUDViewAction::AutomaticLanguages{});
    EXPECT_EQ(lastSent(), "en>ru hello");
    EXPECT_EQ(settings.hudLanguagePreference().mode(), HUDLanguageMode::automatic);
}

} // namespace
} // namespace quillory
