#include "Linux/X11/PrimaryFreshness.h"
#include "Linux/X11/SystemCarbonHotKeyBridge.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

#include <QLineEdit>

namespace quillory {
namespace {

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

    // A user clicks more slowly than xdotool, whose clicks must not make a double click.
    const XWindow terminal =
        desktop.open("XTerm", "xterm",
                     {"-xrm", "*multiClickTime: 1", "-e", "sh", "-c",
                      R"(printf '%s\n%s\n' "$0" "$1"; exec cat)", "first line", "second line"});
    const auto isCurrent = [&] { return freshness.isCurrentFor(terminal.pid); };
    const auto selectLine = [&](int row, const QByteArray& line) {
        desktop.movePointer(terminal.geometry.topLeft() + QPoint(2, 8 + row * 13));
        desktop.xdotool({"mousedown", "1", "mousemove_relative", "400", "0", "mouseup", "1"});
        return waitUntil(
            [&] { return isCurrent() && paste(desktop, "UTF8_STRING", "primary").startsWith(line); });
    };
    ASSERT_TRUE(selectLine(0, "first line"));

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
    ASSERT_TRUE(selectLine(1, "second line"));
    desktop.press("d");
    EXPECT_FALSE(isCurrent());
}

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
