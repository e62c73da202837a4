/*
 * Runs the built program as a process of its own and checks how it starts and ends: a second start
 * beside a running one, a signal in the middle of a request, and a start without a usable display.
 * The first two tests drive it through RunningProgram, while the last one starts the bare
 * executable.
 */
#include "support/RunningProgram.h"
#include "support/Testing.h"

namespace quillory {
namespace {

TEST(Lifecycle, StartingAgainReopensTheSettingsOfTheFirstProcess)
{
    RunningProgram program;
    program.launch();
    // The second process has to end by itself with code 0 before the settings window is looked
    // for.
    EXPECT_EQ(program.desktop.start(RunningProgram::path()).wait(), 0);
    EXPECT_TRUE(waitUntil([&] { return program.settingsWindow().has_value(); }));

    // The HUD borrows the keyboard from our own window as from any other.
    const quint32 settings = program.settingsWindow().value().id;
    EXPECT_TRUE(waitUntil([&] { return program.desktop.x().focusedWindow() == settings; }));
    program.translate("hello");
    program.closeHUD();
    EXPECT_EQ(program.desktop.x().focusedWindow(), settings);
}

TEST(Lifecycle, ASignalDuringARequestRunsTheShutdown)
{
    RunningProgram program({.windowManager = WindowManager::xfwm});
    // A stalled reply keeps the request open, so the signal finds it still under way.
    program.providers.delivery = ServerReply::Delivery::stalled;
    for (const int signal : {SIGTERM, SIGINT}) {
        program.launch();
        const QString title = QString::number(signal);
        const XWindow terminal = program.desktop.open(title, "xterm", {"-T", title, "-e", "cat"});
        program.openHUD();
        program.desktop.type(title + " words\n");
        // The signal has to wait until the provider has the text. The title keeps the rounds
        // apart: "15 words" for SIGTERM cannot satisfy the wait for SIGINT's "2 words".
        ASSERT_TRUE(waitUntil([&] { return program.providers.receivedTexts().contains(title + " words"); }));

        EXPECT_EQ(program.quit(signal), 0);
        EXPECT_EQ(program.desktop.x().focusedWindow(), terminal.id);
        // The log's last writes have reached the disk.
        EXPECT_EQ(program.events().last().phase, DiagnosticEvent::Phase::hidden);
    }
}

TEST(Lifecycle, WithoutADisplayItSaysSoAndFails)
{
    for (const QString display : {"", ":59000"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An inherited platform such as offscreen would let Qt start without a display.
        environment.remove("QT_QPA_PLATFORM");
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        TestProcess process(RunningProgram::path(), {}, environment);
        // By shell convention codes from 128 up tell of death by a signal, such as 134 for an
        // abort, so only an ordinary failing exit passes.
        EXPECT_THAT(process.wait().value(), testing::AllOf(testing::Gt(0), testing::Lt(128)));
        EXPECT_THAT(process.errors().toStdString(), testing::HasSubstr("display"));
    }
}

} // namespace
} // namespace quillory
