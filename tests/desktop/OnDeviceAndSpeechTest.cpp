/*
 * Checks whether a translation and its speech come from the on-device engine or from the web
 * provider, by looking at what reached the provider. Results are read from the clipboard, and
 * speech is noticed as sound or silence on a private sound server. Preferences and replies are set
 * before launch().
 */
#include "support/OtherPrograms.h"
#include "support/PrivateSoundServer.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

namespace quillory {
namespace {

class OnDeviceAndSpeechTest : public testing::Test {
protected:
    OnDeviceAndSpeechTest()
    {
        program.preferences["settings.myLanguage"] = "es";
        program.preferences["settings.copiesTranslationAutomatically"] = true;
    }

    // Relies on the automatic copying that the constructor turns on, and polls because the copy
    // comes some time after the request.
    bool resultIs(const QString& text) const
    {
        return waitUntil([&] { return paste(program.desktop) == text.toUtf8(); });
    }

    RunningProgram program;
};

TEST_F(OnDeviceAndSpeechTest, TheEngineTranslatesAndTheSystemVoiceSpeaksWithNoRequestSent)
{
    const PrivateSoundServer sound(program.desktop);
    program.preferences["settings.provider"] = "apple";
    program.launch();
    program.translate(QString("The house is red. ").repeated(20));
    // The repeated source ends in a blank, which the result is expected to lack.
    EXPECT_TRUE(resultIs(QString("La casa es roja. ").repeated(20).trimmed()))
        << paste(program.desktop).toStdString();

    program.desktop.press("ctrl+r");
    ASSERT_TRUE(sound.waitForSound());
    program.closeHUD();
    EXPECT_TRUE(sound.waitForSilence(3s));
    EXPECT_TRUE(program.providers.tunnels.isEmpty());
}

TEST_F(OnDeviceAndSpeechTest, AThrottledWebEndpointFallsBackToTheEngine)
{
    program.providers.respond = [](const ReceivedRequest&) { return ServerReply::throttled(120); };
    program.launch();
    program.translate("The house is red.");
    EXPECT_TRUE(resultIs("La casa es roja.")) << paste(program.desktop).toStdString();
    // The throttled request has to stay the only one: the fallback comes without a retry.
    EXPECT_EQ(program.providers.requests.size(), 1);
}

TEST_F(OnDeviceAndSpeechTest, AWebResultIsSpokenFromOneDownloadUntilItIsStopped)
{
    const PrivateSoundServer sound(program.desktop);
    program.providers.translations["One plus one"] = "1 + 1";
    // The tone lasts 60 s and silence is awaited for 3 s, so it is the second press that must stop
    // it, not the end of the sound.
    program.providers.speech = PrivateSoundServer::tone(60s);
    program.launch();
    program.translate("One plus one");

    for (int round = 0; round < 2; ++round) {
        program.desktop.press("ctrl+r");
        ASSERT_TRUE(sound.waitForSound());
        program.desktop.press("ctrl+r");
        ASSERT_TRUE(sound.waitForSilence(3s));
    }
    // One translation and one download: the second round has to play without a third request.
    ASSERT_EQ(program.providers.requests.size(), 2);
    EXPECT_EQ(program.providers.requests.last().query("q"), "1 + 1");
}

} // namespace
} // namespace quillory
