#include "Linux/X11/PrimaryFreshness.h"
#include "Linux/X11/CopyKeystroke.h"
#include "Linux/X11/SystemCarbonHotKeyBridge.h"
#include "support/OtherPrograms.h"
#include "support/ShiftedClock.h"
#include "support/Testing.h"

#include <QLineEdit>
#include <QProcess>

namespace quillory {
namespace {

/// A terminal that shows two lines.
XWindow openTerminal(PrivateDesktop& desktop, const QString& title)
{
    // A user clicks more slowly than xdotool, whose clicks must not make a double click.
    return desktop.open(title, "xterm",
                        {"-T", title, "-xrm", "*multiClickTime: 1", "-e", "sh", "-c",
                         R"(printf '%s\n%s\n' "$0" "$1"; exec cat)", "first line", "second line"});
}

/// Drags across a line of the terminal, and waits until PRIMARY holds it.
[[nodiscard]] bool selectLine(PrivateDesktop& desktop, const XWindow& terminal, int row,
                              const QByteArray& line)
{
    desktop.movePointer(terminal.geometry.topLeft() + QPoint(2, 8 + row * 13));
    desktop.xdotool({"mousedown", "1", "mousemove_relative", "400", "0", "mouseup", "1"});
    return waitUntil([&] { return paste(desktop, "UTF8_STRING", "primary").startsWith(line); });
}

QPoint blankPartOf(const XWindow& terminal)
{
    return terminal.geometry.topLeft() + QPoint(100, 80);
}

/// Clicks, and moves the pointer on to another program, while nothing reads our events. Where the click
/// went can no longer be told when it is read.
void clickWhileNothingReads(QPoint click, QPoint pointerAfterwards)
{
    const auto at = [](QPoint point) {
        return QStringList{QString::number(point.x()), QString::number(point.y())};
    };
    ASSERT_EQ(QProcess::execute("xdotool", QStringList{"mousemove"} + at(click) +
                                               QStringList{"click", "1", "mousemove"} +
                                               at(pointerAfterwards) + QStringList{"sleep", "0.2"}),
              0);
}

TEST(PrimaryFreshness, CountsOnlyThePressesThatReachTheOwner)
{
    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    XcbConnection x;
    SystemCarbonHotKeyBridge hotKeys(x, nullptr);
    hotKeys.installHandler([](HotKeyCommandID) {});
    constexpr std::uint16_t keyD = 2;
    hotKeys.registerHotKey({keyD, KeyModifiers::option}, HotKeyCommandID::selection);
    PrimaryFreshness freshness(clock);
    freshness.isShortcut = [&](xcb_keycode_t key, quint16 modifiers) {
        return hotKeys.isHotKey(key, modifiers);
    };

    const XWindow terminal = openTerminal(desktop, "terminal");
    const auto isCurrent = [&] { return freshness.isCurrentFor(terminal.pid); };
    ASSERT_TRUE(selectLine(desktop, terminal, 0, "first line"));
    EXPECT_TRUE(isCurrent());

    // Modifiers, our shortcut and the wheel leave the selection alone.
    desktop.press("shift ctrl alt+d");
    desktop.click(terminal.geometry.center(), 4);
    EXPECT_TRUE(isCurrent());

    // So does whatever goes to another program, or to the window manager's frame.
    QLineEdit other;
    other.setWindowTitle("another program");
    other.move(terminal.geometry.right() + 40, terminal.geometry.top());
    other.show();
    const XWindow otherWindow = desktop.waitForWindow("another program");
    desktop.click(otherWindow.geometry.center());
    ASSERT_TRUE(waitUntil([&] { return desktop.x().focusedWindow() == otherWindow.id; }));
    desktop.press("x");
    desktop.click(terminal.geometry.topLeft() + QPoint(terminal.geometry.width() / 2, -6));
    ASSERT_TRUE(waitUntil([&] { return desktop.x().focusedWindow() == terminal.id; }));
    EXPECT_TRUE(isCurrent());

    // A click reaches the terminal, and so does the shortcut's key alone.
    desktop.click(terminal.geometry.center());
    EXPECT_FALSE(isCurrent());
    ASSERT_TRUE(selectLine(desktop, terminal, 1, "second line"));
    EXPECT_TRUE(isCurrent());
    desktop.press("d");
    EXPECT_FALSE(isCurrent());
}

TEST(PrimaryFreshness, CountsWhatItCannotKnowAgainstPrimary)
{
    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    const XWindow terminal = openTerminal(desktop, "terminal");
    ASSERT_TRUE(selectLine(desktop, terminal, 0, "first line"));

    // Nothing tells whether a press took the highlight away before we began to listen, as after a restart.
    constexpr qsizetype keptProcesses = 2;
    PrimaryFreshness freshness(clock, keptProcesses);
    EXPECT_FALSE(freshness.isCurrentFor(terminal.pid));
    ASSERT_TRUE(selectLine(desktop, terminal, 1, "second line"));
    EXPECT_TRUE(freshness.isCurrentFor(terminal.pid));

    // Once presses in other programs have pushed the terminal's out of the table, its press still counts.
    desktop.click(blankPartOf(terminal));
    for (const QString& title : {"another terminal", "a third terminal"}) {
        const XWindow other = openTerminal(desktop, title);
        desktop.click(blankPartOf(other));
    }
    EXPECT_FALSE(freshness.isCurrentFor(terminal.pid));
    ASSERT_TRUE(selectLine(desktop, terminal, 0, "first line"));
    EXPECT_TRUE(freshness.isCurrentFor(terminal.pid));
}

TEST(PrimaryFreshness, CountsAPressHandledLateAgainstEveryProgram)
{
    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    PrimaryFreshness freshness(clock);
    const XWindow first = openTerminal(desktop, "first terminal");
    const XWindow second = openTerminal(desktop, "second terminal");
    ASSERT_TRUE(selectLine(desktop, first, 0, "first line"));
    ASSERT_TRUE(freshness.isCurrentFor(first.pid));

    // The click clears the selection, while the pointer is over the other program when it is read.
    clickWhileNothingReads(blankPartOf(first), second.geometry.center());
    EXPECT_FALSE(freshness.isCurrentFor(first.pid));
    // It counts against every program, even one that has had no press at all.
    EXPECT_FALSE(freshness.isCurrentFor(QCoreApplication::applicationPid()));
    ASSERT_TRUE(selectLine(desktop, first, 1, "second line"));
    EXPECT_TRUE(freshness.isCurrentFor(first.pid));
}

TEST(PrimaryFreshness, TellsWhatAProgramWasAskedToCopyAndWhenItWasActedOn)
{
    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    PrimaryFreshness presses(clock);
    QLineEdit field;
    field.setWindowTitle("a program");
    field.show();
    const XWindow window = desktop.waitForWindow("a program");
    desktop.click(window.geometry.center());
    ASSERT_TRUE(waitUntil([&] { return desktop.x().focusedWindow() == window.id; }));
    const qint64 program = QCoreApplication::applicationPid();
    const auto isActedOnSince = [&](const ServerMoment& moment) {
        return presses.isActedOnBetween(moment, presses.now(), program);
    };
    const auto isAskedToCopy = [&] { return presses.hasCopyRequestBefore(presses.now(), program); };

    // Most buttons act as they are let go, which may be a while after the press.
    desktop.xdotool({"mousedown", "1", "sleep", "0.3"});
    const ServerMoment pressed = presses.now();
    desktop.xdotool({"mouseup", "1"});
    EXPECT_TRUE(waitUntil([&] { return isActedOnSince(pressed); }));

    // Only the keys that copy ask for a copy, and each is answered once the program takes or loses the
    // clipboard.
    desktop.press("c ctrl+shift+c ctrl+alt+c x");
    ASSERT_TRUE(waitUntil([&] { return field.text().endsWith('x'); }));
    EXPECT_FALSE(isAskedToCopy());
    for (const QString keys : {"ctrl+c", "ctrl+Insert", "XF86Copy"}) {
        desktop.press(keys);
        EXPECT_TRUE(waitUntil(isAskedToCopy)) << keys.toStdString();
        presses.noteClipboardChange(program, presses.now());
        EXPECT_FALSE(isAskedToCopy());
    }

    // Our own keys are not the user's doing.
    const XcbConnection x(XcbConnection::Kind::separate);
    const ServerMoment beforeOurs = presses.now();
    presses.expectOwnKey();
    ASSERT_TRUE(typeCopyKeystroke(x));
    EXPECT_FALSE(isAskedToCopy());
    EXPECT_FALSE(isActedOnSince(beforeOurs));
}

/// How our clocks come to stand to the X server's.
struct ClockShift {
    const char* name;
    /// Added to our awake time from the start.
    Duration awakeTime{};
    /// A sleep of the machine once the terminal's selection has been seen.
    Duration suspension{};
};

struct PrimaryFreshnessWhenTheClocksDisagree : testing::TestWithParam<ClockShift> {};

TEST_P(PrimaryFreshnessWhenTheClocksDisagree, StillTellsAPromptClickElsewhereFromALateOne)
{
    PrivateDesktop& desktop = testDesktop();
    ShiftedClock clock;
    clock.shiftAwakeTime(GetParam().awakeTime);
    PrimaryFreshness freshness(clock);
    const XWindow terminal = openTerminal(desktop, "terminal");
    const XWindow other = openTerminal(desktop, "another terminal");
    const auto clickInOther = [&] {
        desktop.click(blankPartOf(other));
        return waitUntil([&] { return desktop.x().focusedWindow() == other.id; });
    };
    ASSERT_TRUE(selectLine(desktop, terminal, 0, "first line"));
    ASSERT_TRUE(freshness.isCurrentFor(terminal.pid));
    clock.suspend(GetParam().suspension);

    ASSERT_TRUE(clickInOther());
    EXPECT_TRUE(freshness.isCurrentFor(terminal.pid));
    clickWhileNothingReads(blankPartOf(terminal), other.geometry.center());
    EXPECT_FALSE(freshness.isCurrentFor(terminal.pid));

    // Events handled at once are still told from late ones.
    ASSERT_TRUE(selectLine(desktop, terminal, 1, "second line"));
    ASSERT_TRUE(clickInOther());
    EXPECT_TRUE(freshness.isCurrentFor(terminal.pid));
}

// Half of the server's cycle, 2^31 ms, lies between the two clocks after some 25 days of suspend, or with a
// remote server. Ours and the test's server count the same clock, so this puts a press handled more than
// 0.15 s late across that half.
INSTANTIATE_TEST_SUITE_P(, PrimaryFreshnessWhenTheClocksDisagree,
                         testing::Values(ClockShift{.name = "AfterASuspend", .suspension = 1h},
                                         ClockShift{.name = "HalfTheServersCycleApart",
                                                    .awakeTime = Duration(qint64{1} << 31) - 150ms}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerMoment, OrdersAcrossTheWrapOfTheServersClock)
{
    constexpr xcb_timestamp_t lateInTheCycle = 0xffff'fff0;
    const ServerMoment beforeWrap{lateInTheCycle, 1000ms};
    const ServerMoment afterWrap{0x10, 1032ms};
    EXPECT_TRUE(afterWrap.isAtOrAfter(beforeWrap));
    EXPECT_FALSE(beforeWrap.isAtOrAfter(afterWrap));
    EXPECT_TRUE(beforeWrap.isAtOrAfter(beforeWrap));

    // A month apart, the server's times alone would give the wrong order.
    constexpr Duration month = std::chrono::days(30);
    const ServerMoment monthLater{xcb_timestamp_t(lateInTheCycle + month.count()), 1000ms + month};
    EXPECT_TRUE(monthLater.isAtOrAfter(beforeWrap));
    EXPECT_FALSE(beforeWrap.isAtOrAfter(monthLater));
}

} // namespace
} // namespace quillory
