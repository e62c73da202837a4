/*
 * Checks who receives a shortcut's keys: the program, another X client that has grabbed them, or
 * the focused window when its program is excluded or Quillory is suspended. Preferences and
 * foreign grabs are set up before the launch. Where focus or suspension decides the outcome, a
 * test first waits for an event or process state showing that the change has taken hold, and only
 * then presses keys. Terminals write their input to a file, which shows exactly what reached them.
 */
#include "Linux/X11/XcbConnection.h"
#include "Support/Files.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Action = DiagnosticEvent::HotKeyAction;

struct HotKeysOnDesktop : testing::Test {
    DiagnosticEvent waitFor(Action action)
    {
        return program.waitForEvent(
            [action](const DiagnosticEvent& event) { return event.hotKeyAction == action; });
    }
    bool hudHasKeyboard() const
    {
        // The HUD may not exist yet, so its presence is tested before its id is compared with the
        // focus.
        return waitUntil([&] { return program.hud() && desktop.x().focusedWindow() == program.hud()->id; });
    }

    RunningProgram program;
    PrivateDesktop& desktop = program.desktop;
};

TEST_F(HotKeysOnDesktop, AShortcutFiresOnceUnderAnyLockAndLayoutHoweverLongItIsHeld)
{
    program.launch();
    // No change is undone, so each round adds to the ones before it.
    const QList<QStringList> changes{
        {"xdotool", "key", "Num_Lock"}, {"xdotool", "key", "Caps_Lock"}, {"setxkbmap", "ru"}};
    // Holding the key for a second gives autorepeat time to set in, which must not fire the
    // shortcut again.
    for (const QStringList& change : changes) {
        desktop.run(change.first(), change.sliced(1));
        // The physical keys: left Alt and A.
        desktop.xdotool(QString("keydown 64 keydown 38 sleep 1 keyup 38 keyup 64").split(' '));
        ASSERT_TRUE(hudHasKeyboard()) << change.last().toStdString();
        program.closeHUD();
    }
    // Events are counted after the program has ended, so a late extra one would show. Three
    // changes must give exactly three dispatches.
    program.quit();
    EXPECT_EQ(std::ranges::count(program.events(), std::optional(Action::dispatched),
                                 &DiagnosticEvent::hotKeyAction),
              changes.size());
}

TEST_F(HotKeysOnDesktop, AShortcutThatAnotherProgramHoldsFailsAlone)
{
    // X grants a key and modifier combination to one client at a time, so the test's connection
    // has to take Alt+S before the launch.
    xcb_connection_t* other = desktop.x().connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    constexpr xcb_keycode_t keyS = 39;
    const auto grab = xcb_grab_key_checked(other, false, root, XCB_MOD_MASK_1, keyS, XCB_GRAB_MODE_ASYNC,
                                           XCB_GRAB_MODE_ASYNC);
    // The check waits for the server's answer, so the grab is in force once it passes.
    ASSERT_FALSE(XcbOwned<xcb_generic_error_t>(xcb_request_check(other, grab)));

    program.launch();
    const DiagnosticEvent failure = waitFor(Action::registrationFailed);
    EXPECT_EQ(failure.mode, TranslationMode::screenshot);
    EXPECT_EQ(failure.carbonStatus, -9878);
    // The other shortcut must still work.
    program.openHUD();
}

TEST_F(HotKeysOnDesktop, AnExcludedProgramGetsTheKeyPressItself)
{
    program.preferences["settings.exclusionScope"] = "allShortcuts";
    program.launch();
    const QString typed = desktop.home() + "/typed";
    // The shell receives the path as $0, which spares quoting it inside the command.
    desktop.open("editor", "xterm",
                 {"-T", "editor", "-class", "Code", "-xrm", "*metaSendsEscape: true", "-e", "sh", "-c",
                  "cat > \"$0\"", typed});
    program.waitForEvent([](const DiagnosticEvent& event) {
        return event.hotKeySnapshot && event.hotKeySnapshot->frontmostExcluded;
    });
    desktop.press("alt+a Return");
    // With metaSendsEscape, xterm sends Alt+A as Escape followed by a. Return is needed because
    // the terminal hands cat whole lines.
    EXPECT_TRUE(waitUntil([&] { return readFile(typed) == "\033a\n"; }));
    EXPECT_FALSE(program.hud());

    desktop.open("other", "xterm", {"-T", "other", "-e", "cat"});
    // Focus has moved to a program that is not excluded; the shortcut is pressed only once the
    // program reports this.
    program.waitForEvent([](const DiagnosticEvent& event) {
        return event.hotKeySnapshot && event.hotKeySnapshot->bridgeInput;
    });
    program.openHUD();
}

TEST_F(HotKeysOnDesktop, ByDefaultATerminalKeepsItsKeys)
{
    program.preferences.remove("settings.exclusions");
    program.launch();
    desktop.open("shell", "xterm",
                 {"-T", "shell", "-xrm", "*metaSendsEscape: true", "-e", "sh", "-c", "cat > ~/typed"});
    program.waitForEvent([](const DiagnosticEvent& event) {
        return event.hotKeySnapshot && event.hotKeySnapshot->frontmostExcluded;
    });
    desktop.press("alt+d alt+a Return");
    EXPECT_TRUE(waitUntil([&] { return readFile(desktop.home() + "/typed") == "\033d\033a\n"; }));
    EXPECT_FALSE(program.hud());
    // The keys must not even arrive at the program, which is stricter than finding no HUD.
    EXPECT_EQ(
        std::ranges::count(program.events(), std::optional(Action::received), &DiagnosticEvent::hotKeyAction),
        0);
}

TEST_F(HotKeysOnDesktop, WhileTheProgramIsSuspendedTheKeysGoToTheFocusedWindow)
{
    program.launch();
    desktop.open("shell", "xterm",
                 {"-T", "shell", "-xrm", "*metaSendsEscape: true", "-e", "sh", "-c", "cat > ~/typed"});
    const QString status = QString("/proc/%1/status").arg(program.process().pid());
    QByteArray typed;
    for (int round = 0; round < 2; ++round) {
        program.process().sendSignal(SIGTSTP);
        // SIGTSTP can be handled before the process stops, so the kernel's state is polled rather
        // than assumed.
        EXPECT_TRUE(waitUntil([&] { return readFile(status)->contains("(stopped)"); }));
        desktop.press("alt+d f g Return");
        // The file keeps growing: after the second round it must hold the line twice.
        typed += "\033dfg\n";
        EXPECT_TRUE(waitUntil([&] { return readFile(desktop.home() + "/typed") == typed; }));
        program.process().sendSignal(SIGCONT);
        // Until the program has resumed, neither the next suspension nor the final shortcut would
        // be a fair test.
        waitFor(Action::resumed);
    }
    program.openHUD();
}

} // namespace
} // namespace quillory
