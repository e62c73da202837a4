/*
 * Tests global hot keys against the private desktop's X server, with xdotool as the typist. The
 * bridge grabs keys over one connection, while a second one plays a rival client that takes keys
 * or probes whether they are free. Presses come back as events through the installed handler into
 * a list, which fired() pumps, returns and empties.
 */
#include "Linux/X11/SystemCarbonHotKeyBridge.h"
#include "Support/Files.h"
#include "support/PrivateDesktop.h"
#include "support/Testing.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QScopeGuard>
#include <QThread>

namespace quillory {
namespace {

using Error = HotKeyRegistrationError;
using enum HotKeyCommandID;

// Codes 0 and 1 are the A and S keys, and option is Alt, as the xdotool lines below press them.
constexpr KeyCombo altA{0, KeyModifiers::option}, altS{1, KeyModifiers::option};

struct HotKeyBridgeTest : testing::Test {
    HotKeyBridgeTest()
    {
        bridge.installHandler([this](HotKeyCommandID command) { presses << command; });
    }
    /// The commands that an xdotool line fires.
    QList<HotKeyCommandID> fired(const QString& line)
    {
        desktop.xdotool(line.split(' '));
        // Each event that we let through may release the next.
        for (int round = 0; round < 20; ++round) {
            x.sync();
            drainEvents();
        }
        // Empties the list, so that the next call reports only newer presses.
        return std::exchange(presses, {});
    }
    // Asks over the other connection, because X lets a client repeat its own grabs: only a
    // different client meets a conflict.
    bool isFree(KeyCombo combo)
    {
        return !SystemCarbonHotKeyBridge(otherClient, nullptr).testCanRegister(combo, std::nullopt);
    }

    PrivateDesktop& desktop = testDesktop();
    XcbConnection x;
    XcbConnection otherClient{XcbConnection::Kind::separate};
    // Declared after the connection it uses, so that it is destroyed before it.
    SystemCarbonHotKeyBridge bridge{x, nullptr};
    QList<HotKeyCommandID> presses;
};

TEST_F(HotKeyBridgeTest, AConflictUnderOneLockLeavesNothingHalfGrabbed)
{
    constexpr xcb_keycode_t keyA = 38;
    const auto grab = [&](quint16 state) {
        return otherClient.errorOf(xcb_grab_key_checked(otherClient.get(), false, x.root(), state, keyA,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    };
    // Takes Alt+A only together with Mod2, usually Num Lock. A hot key has to work under the locks
    // too, so this one grab is enough to refuse it.
    ASSERT_EQ(grab(XCB_MOD_MASK_1 | XCB_MOD_MASK_2), 0);
    bridge.registerHotKey(altS, input);
    EXPECT_EQ(bridge.testCanRegister(altA, input), Error(Error::SystemConflict{}));
    EXPECT_THROW(bridge.registerHotKey(altA, input), Error);
    EXPECT_FALSE(bridge.isRegistered(input));
    // Succeeds only if the failed registration let go of plain Alt+A as well.
    EXPECT_EQ(grab(XCB_MOD_MASK_1), 0);
    // The command's earlier hot key is gone too, not kept as a fallback.
    EXPECT_TRUE(isFree(altS));
    EXPECT_EQ(bridge.testCanRegister({500, KeyModifiers::option}, input),
              Error(Error::CarbonError{XCB_VALUE}));
}

TEST_F(HotKeyBridgeTest, ProbingAndTradingKeepTheHotKeysInForce)
{
    bridge.registerHotKey(altA, input);
    // A combination in force is available to the command that holds it, but a conflict when no
    // command is named.
    EXPECT_EQ(bridge.testCanRegister(altA, input), std::nullopt);
    EXPECT_EQ(bridge.testCanRegister(altA, std::nullopt), Error(Error::SystemConflict{}));
    EXPECT_EQ(bridge.testCanRegister(altS, input), std::nullopt);
    // The probe for Alt+S must not have left it grabbed, and an extra Ctrl must not match Alt+A.
    EXPECT_EQ(fired("key alt+a alt+s ctrl+alt+a"), QList{input});

    bridge.registerHotKey(altS, screenshot);
    // Takes Alt+S over from screenshot, which then gets the Alt+A that input has left. Each
    // combination must end up firing its new command alone.
    bridge.registerHotKey(altS, input);
    bridge.registerHotKey(altA, screenshot);
    EXPECT_EQ(fired("key alt+a alt+s alt+s"), (QList{screenshot, input, input}));
    bridge.unregisterAll();
    EXPECT_TRUE(isFree(altA) && isFree(altS));
}

TEST_F(HotKeyBridgeTest, AHeldKeyFiresOnceAndLettersTypedOverItAreNotLost)
{
    QLineEdit field;
    field.show();
    ASSERT_TRUE(waitUntil([&] { return field.hasFocus(); }));
    bridge.registerHotKey(altA, input);
    // Alt is released before A, so A is still down when "h" is typed. The hold must neither fire
    // again nor type an "a", and the "h" must get through.
    EXPECT_EQ(fired("keydown alt keydown a sleep 0.8 keyup alt sleep 0.1 key h keyup a key i"), QList{input});
    EXPECT_TRUE(waitUntil([&] { return field.text() == "hi"; })) << field.text().toStdString();
}

TEST_F(HotKeyBridgeTest, AHungMainThreadDoesNotKeepTheKeyboardFromTheDesktop)
{
    desktop.open("terminal", "xterm", {"-T", "terminal", "-e", "sh", "-c", "head -n 1 > ~/typed"});
    bridge.registerHotKey(altA, input);

    // No event is handled from here to the expectation.
    const TestProcess typist("xdotool", QString("key alt+a alt+a alt+a h i Return").split(' '),
                             desktop.environment());
    const QDeadlineTimer patience(20s);
    // Sleeps between looks instead of running the event loop, since handling events would end the
    // hang under test.
    while (readFile(desktop.home() + "/typed") != "hi\n" && !patience.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(readFile(desktop.home() + "/typed"), "hi\n");

    // The three presses waited through the hang and arrive together. Shift fires nothing itself;
    // it only gives the call something to type.
    EXPECT_EQ(fired("key Shift_L"), (QList{input, input, input}));
    EXPECT_EQ(fired("key alt+a"), QList{input});
}

TEST_F(HotKeyBridgeTest, FollowsAModifierToAnotherBit)
{
    const auto restore = qScopeGuard([&] { desktop.run("setxkbmap", {"us"}); });
    // The control modifier answers to the Super key here.
    bridge.registerHotKey({0, KeyModifiers::control}, input);
    EXPECT_EQ(fired("key super+a"), QList{input});
    desktop.run("xmodmap", {"-e", "clear mod4", "-e", "add mod3 = Super_L"});
    // Lets the bridge handle the new modifier map, and grab the key under mod3, before Super+A is
    // pressed again.
    EXPECT_EQ(fired("key Shift_L"), QList<HotKeyCommandID>());
    EXPECT_EQ(fired("key super+a"), QList{input});
}

} // namespace
} // namespace quillory
