#include "Presentation/Panel/NotchPanel.h"
#include "Support/Files.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using Phase = DiagnosticEvent::Phase;
using PanelAction = DiagnosticEvent::PanelAction;

struct HUDWindowTest : testing::TestWithParam<WindowManager> {
    HUDWindowTest() { program.launch(); }

    /// A terminal that keeps the lines typed into it.
    XWindow openTerminal(const QString& title, const QStringList& options)
    {
        return desktop.open(title, "xterm",
                            options + QStringList{"-T", title, "-e", "sh", "-c", "cat > ~/" + title});
    }
    QByteArray typedInto(const QString& title) const
    {
        return readFile(desktop.home() + '/' + title).value_or("");
    }

    /// Types a line, which must be all that `terminal` has had since the last time.
    void expectKeyboardIn(const XWindow& terminal)
    {
        EXPECT_TRUE(waitUntil([&] { return desktop.x().focusedWindow() == terminal.id; }));
        desktop.type("here\n");
        const QByteArray expected = m_typed[terminal.title] += "here\n";
        EXPECT_TRUE(waitUntil([&] { return typedInto(terminal.title).size() >= expected.size(); }));
        EXPECT_EQ(typedInto(terminal.title), expected);
    }
    bool isTopmost(const XWindow& window) const
    {
        return waitUntil([&] { return desktop.x().windows().last().id == window.id; });
    }
    /// A list or a menu of the HUD's.
    std::optional<XWindow> popUp() const
    {
        const XWindow top = desktop.x().windows().last();
        return top.isOverrideRedirect && top.title != NotchPanel::title ? std::optional(top) : std::nullopt;
    }

    RunningProgram program{{.windowManager = GetParam()}};
    PrivateDesktop& desktop = program.desktop;

private:
    QHash<QString, QByteArray> m_typed;
};

TEST_P(HUDWindowTest, TakesEveryLetterAfterTheShortcutAndGivesTheKeyboardBack)
{
    program.providers.translations["hello"] = "привет";
    const XWindow terminal = openTerminal("terminal", {});

    // No pause at all, and the first letter goes down before the shortcut's key is up.
    desktop.xdotool(
        QString("keydown --delay 0 Alt_L a keyup --delay 0 Alt_L keydown --delay 0 h keyup --delay 0 a h "
                "key --delay 0 e l l o Return")
            .split(' '));
    program.waitForPhase(Phase::result);
    EXPECT_THAT(program.providers.receivedTexts(), ElementsAre("hello"));

    desktop.press("ctrl+c");
    EXPECT_TRUE(waitUntil([&] { return desktop.x().hasSelectionOwner("CLIPBOARD"); }));
    EXPECT_EQ(desktop.run("xclip", {"-out", "-selection", "clipboard"}), "привет");
    desktop.press("Escape");
    expectKeyboardIn(terminal);

    // The shortcut closes what it opened, and opens again before the retraction has ended.
    // For a key that the layout lacks, xdotool would change the layout for a moment that is easily missed.
    desktop.run("setxkbmap", {"us", "intl"});
    program.openHUD();
    desktop.press("alt+a");
    program.openHUD();
    // The accent comes first: in a backlog, Qt lets a composed letter overtake the plain ones before it.
    desktop.press("dead_acute e c o l e Return");
    program.waitForPhase(Phase::result);
    EXPECT_EQ(program.providers.receivedTexts().last(), "école");
    desktop.press("alt+a");
    expectKeyboardIn(terminal);
}

TEST_P(HUDWindowTest, AClickOnTheMarginClosesItAndReachesTheWindowBelow)
{
    const XWindow below = openTerminal("below", {"-geometry", "200x20+0+0"});
    const XWindow aside = openTerminal("aside", {"-geometry", "40x5+0+700"});
    desktop.startCompositor();

    // The second time, the window below is the one that the keyboard was taken from.
    for (int time = 0; time < 2; ++time) {
        const QRect hud = program.openHUD().geometry;
        desktop.click(hud.topLeft() + QPoint(90, 100));
        program.waitForPanel(PanelAction::hidden);
        expectKeyboardIn(below);
    }

    // Pinned, it lets the keyboard go and takes it again, and then returns it to the later window.
    const XWindow hud = program.openHUD();
    desktop.press("ctrl+p");
    desktop.click(aside.geometry.center());
    program.waitForPanel(PanelAction::resignedKey);
    expectKeyboardIn(aside);
    desktop.click(hud.geometry.topLeft() + QPoint(300, 60));
    program.waitForPanel(PanelAction::becameKey);
    program.closeHUD();
    expectKeyboardIn(aside);
}

TEST_P(HUDWindowTest, StaysAboveFullScreenWindowsAndOnTheCurrentWorkspace)
{
    openTerminal("first", {"-fullscreen"});
    const XWindow hud = program.openHUD();
    EXPECT_EQ(hud.geometry, QRect(380, 0, 680, 252));
    EXPECT_TRUE(isTopmost(hud));

    desktop.press("ctrl+p");
    openTerminal("second", {"-fullscreen"});
    EXPECT_TRUE(isTopmost(hud));

    desktop.xdotool({"set_desktop", "1"});
    program.waitForPanel(PanelAction::activeSpaceChanged);
    const XWindow third = openTerminal("third", {"-fullscreen"});
    EXPECT_TRUE(isTopmost(hud));
    desktop.press("alt+a");
    program.waitForPanel(PanelAction::hidden);
    expectKeyboardIn(third);
}

TEST_P(HUDWindowTest, TheKeyboardFindsAnotherWindowWhenItsOwnHasClosed)
{
    const XWindow remaining = openTerminal("remaining", {});
    const XWindow closing = openTerminal("closing", {});
    program.openHUD();
    kill(pid_t(closing.pid), SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return !desktop.x().window("closing"); }));
    desktop.press("alt+a");
    program.waitForPanel(PanelAction::hidden);
    expectKeyboardIn(remaining);
}

TEST_P(HUDWindowTest, ItsContextMenuWorksBeyondItsEdgeWithoutClosingIt)
{
    const XWindow terminal = openTerminal("terminal", {"-fullscreen"});
    QPoint editor = program.openHUD().geometry.topLeft() + QPoint(400, 62);
    desktop.type("replaced");
    program.waitForPanel(PanelAction::settled);
    const auto openMenu = [&] {
        // Twice in one place would be a double click.
        desktop.click(editor += QPoint(20, 0), 3);
        EXPECT_TRUE(waitUntil([&] { return popUp().has_value(); }));
        return popUp().value().geometry;
    };
    const auto menuCloses = [&] { return waitUntil([&] { return !popUp(); }); };

    openMenu();
    desktop.press("Escape");
    EXPECT_TRUE(menuCloses());
    openMenu();
    desktop.click({50, 800});
    EXPECT_TRUE(menuCloses());

    // The last item selects all.
    const QPoint lastItem = openMenu().bottomLeft() + QPoint(40, -14);
    ASSERT_GT(lastItem.y(), 132);
    desktop.movePointer(lastItem - QPoint(10, 0));
    desktop.click(lastItem);
    EXPECT_TRUE(menuCloses());

    desktop.type("kept\n");
    program.waitForPhase(Phase::result);
    EXPECT_THAT(program.providers.receivedTexts(), ElementsAre("kept"));
    program.closeHUD();
    expectKeyboardIn(terminal);
}

INSTANTIATE_TEST_SUITE_P(, HUDWindowTest, testing::Values(WindowManager::openbox, WindowManager::xfwm),
                         testing::PrintToStringParamName());

} // namespace
} // namespace quillory
