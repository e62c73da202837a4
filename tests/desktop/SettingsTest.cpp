/*
 * Drives the settings window as a user would, with keys, the pointer and a screen reader, and
 * checks what it shows, stores and remembers. SettingsOnDesktop holds the running program, its
 * private desktop and the reader, and the tests go through its helpers to close, reopen or record.
 * Because the program answers in its own time, steps are separated by waits for a label, a window
 * or a diagnostic event. The last fixture repeats the desktop at 1280 x 720 with a panel, under
 * two window managers.
 */
#include "Support/Files.h"
#include "support/PrivateKeyring.h"
#include "support/RunningProgram.h"
#include "support/ScreenReader.h"
#include "support/Testing.h"

#include <csignal>

namespace quillory {
namespace {

struct SettingsOnDesktop : testing::Test {
    explicit SettingsOnDesktop(const DesktopOptions& options = {}) : program(options)
    {
        // Set in the constructor because the variable has to be in the environment by the time a
        // test launches the program.
        program.variables.insert(ScreenReader::variable, "1");
    }

    void closeSettings()
    {
        desktop.press("alt+F4");
        ASSERT_TRUE(waitUntil([this] { return !program.settingsWindow(); }));
    }

    void reopenSettings()
    {
        // Running the program again while it is open brings up the settings of the running copy.
        // Waiting for the focus keeps later key presses from reaching another window.
        desktop.run(RunningProgram::path());
        ASSERT_TRUE(waitUntil([this] {
            const auto window = program.settingsWindow();
            return window && desktop.x().focusedWindow() == window->id;
        }));
    }

    void startRecording()
    {
        reader.press("page tab", "Shortcuts");
        reader.press("push button", "Type a text");
        // Until the hot keys are paused, a combination such as alt+d would trigger its action
        // instead of being recorded.
        waitForHotKeys(DiagnosticEvent::HotKeyAction::paused);
    }

    void waitForHotKeys(DiagnosticEvent::HotKeyAction action)
    {
        program.waitForEvent([action](const DiagnosticEvent& event) { return event.hotKeyAction == action; });
    }

    // The program comes first, because desktop and reader are built from it, and it is also
    // destroyed last.
    RunningProgram program;
    PrivateDesktop& desktop = program.desktop;
    ScreenReader reader{desktop};
};

TEST_F(SettingsOnDesktop, AKeyIsCheckedStoredUsedAfterARestartAndDeleted)
{
    const PrivateKeyring keyring(desktop);
    // Listening starts before the launch, so that no announcement of the key field is missed.
    const TestProcess& announced = reader.listenToTextChanges(desktop);
    program.launchWithSettings();
    reader.press("page tab", "Translation");
    reader.press("radio button", "DeepL");
    reader.focus("text", "API key");
    desktop.type(QString(ProviderStandIn::rejectedKey) + '\n');
    reader.waitFor("label", "Key rejected");
    // A rejected key must not reach the keyring.
    EXPECT_EQ(keyring.lookup("deepl"), "");

    // Selecting everything first makes the new key replace the rejected one instead of being
    // appended to it.
    desktop.press("ctrl+a");
    desktop.type("secret-4711:fx\n");
    reader.waitFor("label", "Key works");
    EXPECT_EQ(keyring.lookup("deepl"), "secret-4711:fx");
    // Emptying the field announces all that it held.
    EXPECT_TRUE(waitUntil([&] { return announced.output().contains('"' + QByteArray(14, '*') + '"'); }));
    EXPECT_FALSE(announced.output().contains("secret"));
    ASSERT_EQ(program.quit(), 0);
    // Read after the quit, when the program can no longer write to the file.
    EXPECT_FALSE(readFile(program.preferencesPath())->contains("secret"));

    // After the restart nothing is typed, so the key in the request below can only have come from
    // the keyring.
    program.launchWithSettings();
    reader.press("page tab", "Translation");
    reader.waitFor("label", "Key works");
    program.translate("good morning");
    const ReceivedRequest request = program.providers.requests.last();
    // DeepL serves keys that end in ":fx" from its free host, so the suffix decides where the
    // request goes.
    EXPECT_EQ(request.host + request.path(), "api-free.deepl.com/v2/translate");
    EXPECT_EQ(request.header("Authorization"), "DeepL-Auth-Key secret-4711:fx");
    program.closeHUD();

    reader.press("push button", "Delete");
    reader.waitFor("label", "Fall back to Apertium");
    EXPECT_EQ(keyring.lookup("deepl"), "");
}

TEST_F(SettingsOnDesktop, AKeyringThatStopsAnsweringIsReportedAndUsedAgainOnceItAnswers)
{
    PrivateKeyring keyring(desktop);
    // A stopped process keeps its connections open, so requests get neither an answer nor an
    // error. The program has to give up waiting by itself.
    keyring.daemon().sendSignal(SIGSTOP);
    program.launchWithSettings();
    reader.press("page tab", "Translation");
    reader.press("radio button", "DeepL");
    reader.waitFor("label", "Keyring locked or unavailable");

    reader.focus("text", "API key");
    desktop.type("secret-4711:fx\n");
    // The same error is already on the screen from the first attempt. Seeing "Saving…" in between
    // proves that the next one belongs to the attempt to save.
    reader.waitFor("label", "Saving…");
    reader.waitFor("label", "Keyring locked or unavailable");

    keyring.daemon().sendSignal(SIGCONT);
    // The key isn't typed again: the one entered while the keyring was silent must still be at
    // hand and end up stored.
    reader.press("push button", "Check");
    reader.waitFor("label", "Key works");
    EXPECT_EQ(keyring.lookup("deepl"), "secret-4711:fx");
}

TEST_F(SettingsOnDesktop, ARecordedShortcutFiresAndTheOldOneNoLongerDoes)
{
    program.launchWithSettings();
    startRecording();
    desktop.press("alt+d");
    // A combination that is taken is refused with the name of its action, and the recording is
    // then started afresh.
    reader.waitFor("label", "This shortcut is already used for “Translate the selection”.");

    startRecording();
    desktop.press("ctrl+shift+y");
    waitForHotKeys(DiagnosticEvent::HotKeyAction::resumed);
    closeSettings();

    // Were the old one still alive, it would open the HUD and the new one would close it again.
    desktop.press("alt+a ctrl+shift+y");
    ASSERT_TRUE(
        waitUntil([this] { return program.hud() && desktop.x().focusedWindow() == program.hud()->id; }));
    desktop.type("good morning\n");
    program.waitForPhase(DiagnosticEvent::Phase::result);
    // Two combinations were pressed but one dispatch is expected. It is counted after the result
    // has arrived, by which time both have been handled.
    EXPECT_EQ(std::ranges::count(program.events(), DiagnosticEvent::HotKeyAction::dispatched,
                                 &DiagnosticEvent::hotKeyAction),
              1);
}

TEST_F(SettingsOnDesktop, ARecordingEndsWhenTheWindowLosesTheKeyboard)
{
    program.launchWithSettings();
    startRecording();
    // No key ends the recording here; the new terminal takes the focus, and that alone must bring
    // the hot keys back.
    desktop.open("XTerm", "xterm");
    waitForHotKeys(DiagnosticEvent::HotKeyAction::resumed);
    program.openHUD();
}

TEST_F(SettingsOnDesktop, SwitchingToRussianFromTheKeyboardRelabelsTheOpenWindow)
{
    program.launchWithSettings();
    const XWindow window = *program.settingsWindow();
    EXPECT_EQ(window.title, "Quillory Settings");
    EXPECT_EQ(window.geometry.size(), QSize(800, 740));

    // Past the six sections to the first pop-up, and from "System" to the entry under it.
    desktop.press("Tab Tab Tab Tab Tab Tab Tab space Down Return");
    reader.waitFor("heading", "Основные");
    reader.waitFor("check box", "Запускать при входе в систему");
    EXPECT_TRUE(waitUntil([this] { return program.settingsWindow()->title == "Настройки Quillory"; }));
    // The same id shows that the window was relabelled in place and not closed and built again.
    EXPECT_EQ(program.settingsWindow()->id, window.id);
}

TEST_F(SettingsOnDesktop, TheWindowComesBackWhereItWasDraggedAndAtItsPage)
{
    program.launchWithSettings();
    reader.press("page tab", "Exclusions");
    const QPoint start = program.settingsWindow()->geometry.topLeft();
    QPoint grip = start + QPoint(100, 500);
    desktop.movePointer(grip);
    desktop.xdotool({"mousedown", "1"});
    // The pointer moves 4 pixels further at each poll until the window has followed by more than
    // 40. If it keeps up exactly, that takes 11 moves, or 44 pixels.
    ASSERT_TRUE(waitUntil([&] {
        desktop.movePointer(grip += QPoint(4, 0));
        return program.settingsWindow()->geometry.x() > start.x() + 40;
    }));
    desktop.xdotool({"mouseup", "1"});
    // The press that began the drag must not have switched to another page.
    reader.waitFor("heading", "Exclusions");
    const QRect dragged = program.settingsWindow()->geometry;

    // A single round could hide a small shift, such as the frame's size being added at each
    // opening. The second round would show it add up.
    for (int round = 0; round < 2; ++round) {
        closeSettings();
        reopenSettings();
        reader.waitFor("heading", "Exclusions");
        EXPECT_EQ(program.settingsWindow()->geometry, dragged) << round;
    }
}

/// 1280 x 720, with a panel along the bottom.
struct SettingsOnASmallScreen : SettingsOnDesktop, testing::WithParamInterface<WindowManager> {
    // GetParam is static, so it can already be used while the base class is being built.
    SettingsOnASmallScreen() : SettingsOnDesktop({.windowManager = GetParam(), .size = {1280, 720}}) {}

    TestProcess& startPanel()
    {
        TestProcess& panel =
            desktop.start("trayer", QString("--edge bottom --SetDockType true --SetPartialStrut "
                                            "true --height 40 --widthtype percent --width 100")
                                        .split(' '));
        // The panel reserves 40 of the 720 rows, which leaves 680. The window must not open before
        // the window manager has taken this into account.
        EXPECT_TRUE(waitUntil([&] { return desktop.x().workArea() == QRect(0, 0, 1280, 680); }));
        return panel;
    }
};

TEST_P(SettingsOnASmallScreen, TheWindowFitsAbovePanelAndItsLastRowScrollsIntoView)
{
    TestProcess& panel = startPanel();
    program.launchWithSettings();
    // Its content above the panel, once the window manager's frame is known, and its title bar on the screen.
    // Until the window manager has framed it, the window may stand at the top of the screen.
    QRect window;
    EXPECT_TRUE(waitUntil([&] {
        window = program.settingsWindow()->geometry;
        // QRect::bottom is the last row inside the rectangle, so a window that ends right above
        // the panel has 679 here. At its usual height of 740 it wouldn't fit.
        return window.top() > 0 && window.bottom() < 680;
    })) << window.top()
        << ' ' << window.bottom();
    // Only the height gives way; the width is the same as on a large screen.
    EXPECT_EQ(window.width(), 800);

    reader.press("page tab", "Translation");
    // Next is the Page Down key. Pressing it more often than needed does no harm, as scrolling
    // stops at the end.
    desktop.press("Next Next Next Next");
    EXPECT_TRUE(waitUntil([&] {
        const QRect row = reader.extents("label", "Offline language packs");
        return row.top() > window.top() && row.bottom() <= window.bottom() && row.bottom() < 680;
    }));

    // Without the panel there is room for more.
    panel.sendSignal(SIGTERM);
    // The window has to grow while it is open, though still within the 720 rows of the screen.
    EXPECT_TRUE(waitUntil([&] {
        const QRect grown = program.settingsWindow()->geometry;
        return grown.height() > window.height() && grown.bottom() < 720;
    }));
}

// The names of the window managers become part of the test names, so a failure tells which one it
// happened under.
INSTANTIATE_TEST_SUITE_P(WindowManagers, SettingsOnASmallScreen,
                         testing::Values(WindowManager::openbox, WindowManager::xfwm),
                         [](const auto& info) { return rawValue(info.param).toStdString(); });

} // namespace
} // namespace quillory
