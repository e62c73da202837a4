/*
 * Checks where the HUD appears, how its outline is cut and which display changes the program
 * reports, on a private X desktop. Each test launches the program itself, after setting up the
 * variables, monitors or bus names that must already exist at launch. The fixture then reads
 * results in two ways: it polls window geometry and screenshots for what is visible, and it waits
 * for diagnostic events for what the program has noticed.
 */
#include "support/RunningProgram.h"
#include "support/Testing.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QScopeGuard>

namespace quillory {
namespace {

using Action = DiagnosticEvent::DisplayEnvironmentAction;

struct DisplaysTest : testing::Test {
    void waitFor(Action action)
    {
        program.waitForEvent(
            [action](const DiagnosticEvent& event) { return event.displayEnvironmentAction == action; });
    }
    bool hudComesTo(const QRect& geometry) const
    {
        // With no HUD, a default XWindow is compared instead, so the poll goes on rather than
        // failing on an empty optional.
        return waitUntil([&] { return program.hud().value_or(XWindow()).geometry == geometry; });
    }
    void openWhiteBackdrop()
    {
        desktop.open("backdrop", "xterm", {"-T", "backdrop", "-fullscreen", "-bg", "white", "-e", "cat"});
    }
    /// Waits until the screen is black inside the input phase's island, and as `isMargin` says just around
    /// it.
    bool showsIsland(const QRect& hud, int scale, const std::function<bool(int grey)>& isMargin) const
    {
        // Points are given in unscaled HUD coordinates: at scale 2, (103, 80) is read 206 pixels
        // right of and 160 below the HUD's top left.
        return waitUntil([&] {
            const QImage screen = desktop.x().screenshot();
            const auto grey = [&](int x, int y) {
                return qGray(screen.pixel(hud.topLeft() + QPoint(x, y) * scale));
            };
            // Each edge is bracketed by two samples: left between x 96 and 103, right between 577
            // and 584, bottom between y 129 and 136. The last point, (101, 130), lies by the
            // bottom left corner and must show margin.
            return grey(103, 80) == 0 && grey(577, 80) == 0 && grey(340, 129) == 0 &&
                   isMargin(grey(96, 80)) && isMargin(grey(584, 80)) && isMargin(grey(340, 136)) &&
                   isMargin(grey(101, 130));
        });
    }
    static bool isUntouched(int grey) { return grey == 255; }
    // Darker than the white backdrop but clearly not the island's black, as when a translucent
    // margin is blended over it.
    static bool isShaded(int grey) { return grey > 100 && grey < 255; }

    RunningProgram program{{.size = {2560, 1000}}};
    PrivateDesktop& desktop = program.desktop;
};

TEST_F(DisplaysTest, TheHUDIsCutToItsShapeForAsLongAsThereIsNoCompositor)
{
    program.launch();
    openWhiteBackdrop();
    const QRect hud = program.openHUD().geometry;
    EXPECT_TRUE(showsIsland(hud, 1, isUntouched));
    TestProcess& compositor = desktop.startCompositor();
    EXPECT_TRUE(showsIsland(hud, 1, isShaded));
    // The HUD stays open while the compositor comes and goes, so the same window has to change its
    // outline, at an unchanged position.
    compositor.sendSignal(SIGTERM);
    EXPECT_TRUE(showsIsland(hud, 1, isUntouched));
}

TEST_F(DisplaysTest, AtScaleTwoItsShapeAndItsClicksAreTwiceAsLarge)
{
    program.variables["QT_SCALE_FACTOR"] = "2";
    program.launch();
    openWhiteBackdrop();
    const QRect hud = program.openHUD().geometry;
    // Twice 680 by 252, centred: (2560 - 1360) / 2 = 600.
    EXPECT_EQ(hud, QRect(600, 0, 1360, 504));
    EXPECT_TRUE(showsIsland(hud, 2, isUntouched));

    // Just inside the island's right edge. The typed line must still reach the HUD after this
    // click.
    desktop.click(hud.topLeft() + QPoint(570, 80) * 2);
    desktop.type("inside\n");
    program.waitForPhase(DiagnosticEvent::Phase::result);
    // The geometry is asked for again, as the result phase has begun since. x 90 is left of the
    // island, so this click lands on the margin.
    desktop.click(program.hud().value().geometry.topLeft() + QPoint(90, 80) * 2);
    program.waitForPanel(DiagnosticEvent::PanelAction::hidden);
}

TEST_F(DisplaysTest, TheHUDOpensOnTheMonitorWithThePointerAndLeavesOneThatIsUnplugged)
{
    // The two monitors split the screen at x 1000, and the left one starts 200 pixels lower.
    desktop.run("xrandr", {"--setmonitor", "*main", "1560/400x1000/250+1000+0", "screen"});
    desktop.run("xrandr", {"--setmonitor", "left", "1000/260x800/200+0+200", "none"});
    program.launch();
    // Centred at each monitor's top: 1000 + (1560 - 680) / 2 = 1440, and (1000 - 680) / 2 = 160.
    const QRect onMain(1440, 0, 680, 252);
    const QRect onLeft(160, 200, 680, 252);

    // The pointer goes to the pixels on either side of the border, 999 and 1000, and to the
    // screen's last pixel.
    for (const auto& [pointer, expected] :
         {std::pair(QPoint(1000, 0), onMain), {{999, 999}, onLeft}, {{2559, 999}, onMain}}) {
        desktop.movePointer(pointer);
        EXPECT_EQ(program.openHUD().geometry, expected);
        program.closeHUD();
    }
    desktop.movePointer({0, 200});
    EXPECT_EQ(program.openHUD().geometry, onLeft);
    desktop.run("xrandr", {"--delmonitor", "left"});
    waitFor(Action::screenParametersChanged);
    EXPECT_TRUE(hudComesTo(onMain));
    desktop.type("still here\n");
    program.waitForPhase(DiagnosticEvent::Phase::result);
}

TEST_F(DisplaysTest, SleepAndWakeComeFromLogindAndTheScreenSaver)
{
    // The private bus stands in for the system's too.
    const QString address = desktop.environment().value("DBUS_SESSION_BUS_ADDRESS");
    program.variables["DBUS_SYSTEM_BUS_ADDRESS"] = address;
    QDBusConnection bus = QDBusConnection::connectToBus(address, "services");
    const auto cleanUp = qScopeGuard([] { QDBusConnection::disconnectFromBus("services"); });
    // The test owns both names before the launch, so its signals come from the senders that a
    // listener would expect.
    ASSERT_TRUE(bus.registerService("org.freedesktop.login1") &&
                bus.registerService("org.gnome.ScreenSaver"));
    program.launch();

    // Both signals carry true when sleep or blanking begins and false when it ends.
    for (const bool sleeps : {true, false}) {
        bus.send(QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                            "PrepareForSleep")
                 << sleeps);
        waitFor(sleeps ? Action::systemWillSleep : Action::systemDidWake);
        bus.send(
            QDBusMessage::createSignal("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "ActiveChanged")
            << sleeps);
        waitFor(sleeps ? Action::screensDidSleep : Action::screensDidWake);
    }
    // This drives the X server's own screen saver, with no D-Bus signal from the test.
    desktop.run("xset", {"s", "activate"});
    waitFor(Action::screensDidSleep);
    desktop.run("xset", {"s", "reset"});
    waitFor(Action::screensDidWake);
}

} // namespace
} // namespace quillory
