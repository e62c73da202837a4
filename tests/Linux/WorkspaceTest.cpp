/*
 * Starts real terminal windows on a private desktop and checks that SystemWorkspace announces the
 * same front application through its signals as it returns when asked. The steps form one
 * sequence: each begins with the windows, focus and announcements that the one before left behind.
 */
#include "Linux/X11/SystemWorkspace.h"
#include "support/PrivateDesktop.h"
#include "support/Testing.h"

#include <QWidget>
#include <csignal>

namespace quillory {
namespace {

TEST(SystemWorkspace, FollowsAndActivatesRealPrograms)
{
    PrivateDesktop& desktop = testDesktop();
    XcbConnection x;
    const SystemApplicationCatalog catalog({"/usr/share/applications"});
    SystemWorkspace workspace(x, catalog);
    std::optional<RunningApplication> announced;
    int spaceChanges = 0;
    // Connected before a program starts, so that the first activation is not missed.
    QObject::connect(&workspace, &Workspace::didActivateApplication,
                     [&](const auto& application) { announced = application; });
    QObject::connect(&workspace, &Workspace::activeSpaceDidChange, [&] { ++spaceChanges; });
    const auto comesToFront = [&](const RunningApplication& application) {
        return waitUntil(
            [&] { return announced == application && workspace.frontmostApplication() == application; });
    };

    TestProcess& first = desktop.start("xterm", {"-T", "first", "-e", "cat"});
    const RunningApplication terminal{first.pid(), "debian-xterm", "XTerm", desktop.waitForWindow("first").id,
                                      true};
    ASSERT_TRUE(comesToFront(terminal));
    // An ordinary terminal under another window class: the identifier expected below can come only
    // from the class, not from the program that runs.
    TestProcess& second =
        desktop.start("xterm", {"-T", "second", "-name", "code", "-class", "Code", "-e", "cat"});
    const XWindow secondWindow = desktop.waitForWindow("second");
    ASSERT_TRUE(waitUntil([&] { return announced && announced->window == secondWindow.id; }));
    EXPECT_EQ(announced->bundleIdentifier, "com.microsoft.VSCode");

    EXPECT_EQ(workspace.runningApplication(first.pid()), terminal);
    workspace.activate(terminal);
    EXPECT_TRUE(comesToFront(terminal));

    {
        // A window that the window manager does not handle takes the focus. The terminal must
        // still count as frontmost while it is open.
        QWidget floating(nullptr, Qt::BypassWindowManagerHint);
        floating.show();
        floating.activateWindow();
        ASSERT_TRUE(waitUntil([&] {
            return x.inputFocus() == floating.winId() &&
                   x.number(x.root(), "_NET_ACTIVE_WINDOW") != terminal.window;
        }));
        EXPECT_TRUE(comesToFront(terminal));
    }

    desktop.xdotool({"set_desktop", "1"});
    // No window is on the second desktop, so an empty application has to be announced.
    EXPECT_TRUE(waitUntil([&] { return spaceChanges == 1 && !announced; }));
    desktop.xdotool({"set_desktop", "0"});

    // As a window manager does when it quits, and when it starts.
    const QList<quint32> supported = x.numbers(x.root(), "_NET_SUPPORTED");
    EXPECT_TRUE(workspace.announcesActivations());
    xcb_delete_property(x.get(), x.root(), x.atom("_NET_SUPPORTED"));
    // xcb only queues requests; without the flush the change might not reach the server while the
    // test waits.
    x.flush();
    EXPECT_TRUE(waitUntil([&] { return !workspace.announcesActivations(); }));
    xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, x.root(), x.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        quint32(supported.size()), supported.constData());
    x.flush();
    EXPECT_TRUE(waitUntil([&] { return workspace.announcesActivations(); }));

    EXPECT_FALSE(workspace.isTerminated(terminal));
    first.sendSignal(SIGTERM);
    second.sendSignal(SIGTERM);
    EXPECT_TRUE(waitUntil([&] { return workspace.isTerminated(terminal); }));
}

} // namespace
} // namespace quillory
