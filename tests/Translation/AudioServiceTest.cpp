/*
 * Checks speech playback from request to finish, with a fake transport for downloads and a fake
 * driver for sound. A play either asks the transport for audio or goes straight to the system
 * voice. The test then answers any request and fires playback.events by hand, in that order
 * because the driver receives the events when the sound begins, and states collects what the
 * observer was told.
 */
#include "Translation/Audio/AudioService.h"
#include "Model/TranslationError.h"
#include "Translation/Audio/AudioError.h"
#include "support/FakeHTTPTransport.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FakePlayback final : AudioPlaybackDriving {
    void play(const QByteArray& data, Events given) override { begin("audio " + data, std::move(given)); }
    void speak(const QString&, const LanguageCode& language, Events given) override
    {
        begin("voice " + language.rawValue, std::move(given));
    }
    void stop() override { isSounding = false; }
    void prepareVoice() override { sounds.append("voice prepared"); }

    // Refuses before anything is recorded, so a failed start leaves no sound. Since stop() keeps
    // the events, a test can still fire them late.
    void begin(const QString& sound, Events given)
    {
        if (refuses)
            throw AudioError::unavailable;
        sounds.append(sound);
        events = std::move(given);
        isSounding = true;
    }

    QStringList sounds;
    Events events;
    bool isSounding = false;
    bool refuses = false;
};

class AudioServiceTest : public testing::Test {
protected:
    void play(const QString& text, const QString& language = "ru", const QString& provider = "google")
    {
        // Reads the flag whenever the service asks, so a test can withdraw a speech already under
        // way.
        service.play(
            text, {language}, provider, [this] { return isCurrent; },
            [this](const SpeechPlaybackState& state) {
                states << (state.is<SpeechPlaybackState::Idle>()      ? "idle"
                           : state.is<SpeechPlaybackState::Playing>() ? "playing"
                                                                      : "error");
            });
        drainEvents();
    }

    void reply(int status, const QByteArray& body)
    {
        transport->reply(status, body);
        drainEvents();
    }

    /// Speaks to the end, and tells whether that took a download.
    bool downloads(const QString& text, const QByteArray& audio = "mp3", bool endsWell = true)
    {
        const qsizetype before = transport->requests.size();
        play(text);
        const bool asked = transport->requests.size() > before;
        if (asked)
            reply(200, audio);
        playback.events.onStarted();
        playback.events.onFinished(endsWell);
        return asked;
    }

    std::shared_ptr<FakeHTTPTransport> transport = std::make_shared<FakeHTTPTransport>();
    FakePlayback playback;
    AudioService service{transport, playback};
    QStringList states;
    bool isCurrent = true;
};

TEST_F(AudioServiceTest, DownloadsAndPlays)
{
    // The literal % must become %25, or 100%41 would be decoded as 100A; + becomes %2B because a
    // bare one may be read as a space.
    play("C++ & 100%41 я", "zh-Hans");
    EXPECT_TRUE(service.isActive());
    ASSERT_EQ(transport->requests.size(), 1);
    EXPECT_EQ(transport->requests[0].url.toEncoded(),
              "https://translate.googleapis.com/"
              "translate_tts?client=gtx&ie=UTF-8&tl=zh-CN&q=C%2B%2B%20%26%20100%2541%20%D1%8F");

    reply(200, "mp3");
    playback.events.onStarted();
    playback.events.onFinished(true);
    service.stop();
    EXPECT_THAT(playback.sounds, ElementsAre("audio mp3"));
    EXPECT_THAT(states, ElementsAre("idle", "playing", "idle"));
    EXPECT_FALSE(service.isActive());
}

TEST_F(AudioServiceTest, LongAndOnDeviceTextsGoToTheSystemVoiceWhichIsPreparedOnce)
{
    service.prepareVoice();
    play("Hola", "es", "apple");
    service.prepareVoice();
    // An emoji is two UTF-16 units. 201 of them go to the voice even for google, while 200, a
    // QString size of 400, are still downloaded.
    play(QString("😀").repeated(201));
    EXPECT_THAT(playback.sounds, ElementsAre("voice prepared", "voice es", "voice ru"));
    EXPECT_THAT(transport->requests, IsEmpty());

    play(QString("😀").repeated(200));
    EXPECT_EQ(transport->requests.size(), 1);
}

TEST_F(AudioServiceTest, EachFailureEndsInTheErrorState)
{
    // Four rows reach the transport, the offline one included, and they ask for the same text, so
    // a failed one must not be cached. The refusing row comes last because refuses stays set.
    const std::function<void()> failures[] = {
        [&] { play(""); },
        [&] { play("a", "auto"); },
        [&] { play("a", ""); },
        [&] { play("a"), reply(429, "slow down"); },
        [&] { play("a"), reply(200, ""); },
        [&] { transport->fail(TranslationError::offline()), play("a"); },
        [&] { play("a"), reply(200, "noise"), playback.events.onFinished(false); },
        [&] { playback.refuses = true, play("a", "es", "apple"); },
    };
    for (const auto& fail : failures) {
        states.clear();
        fail();
        EXPECT_THAT(states, ElementsAre("idle", "error")) << &fail - failures;
        EXPECT_FALSE(service.isActive());
    }
    EXPECT_EQ(transport->requests.size(), 4);
}

TEST_F(AudioServiceTest, CachesOnlySoundAudioAndWithinItsLimits)
{
    EXPECT_TRUE(downloads("broken", "noise", false));
    EXPECT_TRUE(downloads("broken"));

    for (int index = 0; index < 32; ++index)
        EXPECT_TRUE(downloads(QString::number(index)));
    // The cache holds 32 texts, and this hit makes "0" the most recently used. The next new text
    // therefore pushes out "1" instead.
    EXPECT_FALSE(downloads("0"));
    EXPECT_TRUE(downloads("one too many"));
    EXPECT_FALSE(downloads("0"));
    EXPECT_TRUE(downloads("1"));

    // Two of these, 6,000,000 bytes, are too much for the cache together, so the second pushes out
    // the first, which the limit of 32 texts alone would have kept.
    const QByteArray large(3'000'000, 'a');
    EXPECT_TRUE(downloads("large", large));
    EXPECT_TRUE(downloads("another", large));
    EXPECT_FALSE(downloads("another"));
    EXPECT_TRUE(downloads("large"));
}

TEST_F(AudioServiceTest, WhatWasStoppedOrReplacedIsNeverHeardOfAgain)
{
    play("stopped");
    service.stop();
    service.stop();
    reply(200, "late");
    EXPECT_THAT(playback.sounds, IsEmpty());
    EXPECT_THAT(std::exchange(states, {}), ElementsAre("idle", "idle"));

    play("replaced", "es", "apple");
    // Copied because the next play overwrites the driver's events.
    const AudioPlaybackDriving::Events old = playback.events;
    play("new", "es", "apple");
    old.onStarted();
    old.onFinished(false);
    EXPECT_TRUE(service.isActive() && playback.isSounding);
    // The three idles are the first start, its end on being replaced, and the new start.
    EXPECT_THAT(std::exchange(states, {}), ElementsAre("idle", "idle", "idle"));

    isCurrent = false;
    // The speech is no longer current, so its start is not reported as playing.
    playback.events.onStarted();
    play("no longer shown");
    EXPECT_FALSE(service.isActive() || playback.isSounding);
    EXPECT_THAT(states, ElementsAre("idle"));
}

} // namespace
} // namespace quillory
