/*
 * Plays audio and speaks text through SystemAudioPlaybackDriver, and checks both what reaches a
 * private sound server and which events the driver reports. Each call gets fresh callbacks from
 * recorded(), which write to one shared log, and outcome() waits until that log holds an end. The
 * sound server is started by each test, so that a test can also try the driver without one.
 */
#include "Linux/Engines/SystemAudioPlaybackDriver.h"
#include "support/PrivateSoundServer.h"
#include "support/ScopedEnvironment.h"
#include "support/Testing.h"

#include <csignal>

namespace quillory {
namespace {

using testing::ElementsAre;

class SpeechPlayback : public testing::Test {
protected:
    // The members are built before this body runs, so the driver meets the desktop's environment
    // only in its later calls.
    SpeechPlayback() { environment.set(desktop.environment()); }

    // Clears the log for the next playback. Callbacks given out earlier still write to the same
    // log, so a late event of a replaced playback shows up as an extra entry.
    AudioPlaybackDriving::Events recorded()
    {
        log.clear();
        return {[this] { log << "started"; },
                [this](bool succeeded) { log << (succeeded ? "finished" : "failed"); }};
    }
    QStringList outcome()
    {
        EXPECT_TRUE(waitUntil([this] { return log.contains("finished") || log.contains("failed"); }, 90s));
        return log;
    }

    PrivateDesktop desktop{{.windowManager = WindowManager::none}};
    ScopedEnvironment environment;
    SystemAudioPlaybackDriver driver;
    QStringList log;
    const QString longText = QString("El gato duerme en la casa ").repeated(40);
};

TEST_F(SpeechPlayback, DownloadedAudioSoundsUntilItEndsOrIsStopped)
{
    const PrivateSoundServer sound(desktop);
    // The tone is far longer than the test waits, so only stop can bring the silence.
    driver.play(PrivateSoundServer::tone(60s), recorded());
    ASSERT_TRUE(sound.waitForSound());
    driver.stop();
    EXPECT_TRUE(sound.waitForSilence(3s));
    // Stopping reports neither "finished" nor "failed".
    EXPECT_THAT(log, ElementsAre("started"));

    driver.play(PrivateSoundServer::tone(400ms), recorded());
    EXPECT_THAT(outcome(), ElementsAre("started", "finished"));
}

TEST_F(SpeechPlayback, TheSystemVoiceSoundsUntilItEndsOrIsStopped)
{
    const PrivateSoundServer sound(desktop);
    driver.speak(longText, {"es"}, recorded());
    ASSERT_TRUE(sound.waitForSound());
    driver.stop();
    EXPECT_TRUE(sound.waitForSilence(3s));
    EXPECT_THAT(log, ElementsAre("started"));

    // The end of an utterance that was replaced is not the end of the next.
    driver.speak(longText, {"es"}, recorded());
    ASSERT_TRUE(sound.waitForSound());
    // The first round replaces the long text while it still sounds. Digits can be read out in
    // every one of these languages.
    for (const char* language : {"en", "ru", "zh-Hans", "nb"}) {
        driver.speak("42", {language}, recorded());
        EXPECT_THAT(outcome(), ElementsAre("started", "finished")) << language;
    }
}

TEST_F(SpeechPlayback, APreparedVoiceLoadsWhileOtherSoundsGoOn)
{
    const PrivateSoundServer sound(desktop);
    driver.prepareVoice();
    driver.play(PrivateSoundServer::tone(400ms), recorded());
    EXPECT_THAT(outcome(), ElementsAre("started", "finished"));
    driver.speak("Hola", {"es"}, recorded());
    EXPECT_THAT(outcome(), ElementsAre("started", "finished"));
    driver.prepareVoice();
    driver.speak("Adiós", {"es"}, recorded());
    EXPECT_THAT(outcome(), ElementsAre("started", "finished"));
    // After a tone and two utterances, a single process is left, so those that have done their
    // work don't pile up.
    EXPECT_EQ(driver.findChildren<QProcess*>().size(), 1);
}

TEST_F(SpeechPlayback, QuittingSilencesTheVoice)
{
    const PrivateSoundServer sound(desktop);
    {
        // Nothing calls stop here: the destructor alone has to end the voice.
        SystemAudioPlaybackDriver shortLived;
        shortLived.speak(longText, {"es"}, recorded());
        ASSERT_TRUE(sound.waitForSound());
    }
    EXPECT_TRUE(sound.waitForSilence(3s));
}

TEST_F(SpeechPlayback, WhatCannotSoundFailsAndTheNextTryIsAFreshOne)
{
    // No sound server runs yet, so both tries fail without a "started". The same driver has to
    // work once there is one.
    driver.play(PrivateSoundServer::tone(400ms), recorded());
    EXPECT_THAT(outcome(), ElementsAre("failed")) << "no sound server";
    driver.speak("Hola", {"es"}, recorded());
    EXPECT_THAT(outcome(), ElementsAre("failed")) << "no sound server";

    const PrivateSoundServer sound(desktop);
    driver.play("<html>Too many requests</html>", recorded());
    EXPECT_THAT(outcome(), ElementsAre("failed")) << "not audio";
    driver.speak("Sawubona", {"zu"}, recorded());
    EXPECT_THAT(outcome(), ElementsAre("failed")) << "no voice";

    driver.play(PrivateSoundServer::tone(60s), recorded());
    // Once "started" is logged the player is running, and the newest child process is taken to be
    // it.
    ASSERT_TRUE(waitUntil([this] { return !log.isEmpty(); }));
    kill(pid_t(driver.findChildren<QProcess*>().last()->processId()), SIGKILL);
    EXPECT_THAT(outcome(), ElementsAre("started", "failed")) << "a crash";
    driver.play(PrivateSoundServer::tone(400ms), recorded());
    EXPECT_THAT(outcome(), ElementsAre("started", "finished"));
}

} // namespace
} // namespace quillory
