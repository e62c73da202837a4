/*
 * Runs the accessibility, secure input and permission bridges against real windows on a private
 * desktop and its accessibility bus. GTK and Qt programs hold texts and passwords, key presses
 * move the focus, and a fake workspace says which application is in front. The programs are
 * processes of their own that answer in their own time, so the tests poll or wait before they
 * judge. The permission tests steer the bridge through environment variables instead.
 */
#include "Linux/Desktop/SystemAccessibilityBridge.h"
#include "Linux/Desktop/SystemPermissionsBridge.h"
#include "Support/Files.h"
#include "Support/Observation.h"
#include "support/FakeWorkspace.h"
#include "support/OtherPrograms.h"
#include "support/ScopedEnvironment.h"
#include "support/Testing.h"

#include <QFile>
#include <csignal>

namespace quillory {
namespace {

struct Accessibility : testing::Test {
    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    FakeWorkspace workspace;
    // Shared by the status and the bridge below, and declared before them so that it outlives
    // both.
    AccessibilityBus bus;
    SystemSecureInputStatus secureInput{bus, workspace};
    PrimaryFreshness primaryFreshness{clock};
    SystemAccessibilityBridge bridge{bus, secureInput, primaryFreshness, clock};

    /// A program joins the bus some time after it has shown its window.
    AXElement focusedControlOf(const XWindow& window)
    {
        AXElement element;
        // An empty path means that no control has been reported yet, so the question is asked
        // again until one is.
        EXPECT_TRUE(pollUntil([&] {
            element = await(bridge.focusedElement(window.pid, 10s, {}));
            return !element.path.isEmpty();
        }));
        return element;
    }
};

TEST_F(Accessibility, SecureInputFollowsThePasswordField)
{
    // What an observer has been told, as the tray's dot is.
    bool isTold = false;
    const Observation following([&] { isTold = secureInput.isActive(); });
    const XWindow login = openGtkLogin(desktop, "hunter2");
    workspace.bringToFront(RunningApplication{login.pid, "login", "Login"});
    // Waiting for isTold, and not for isActive, makes a change that was never announced fail the
    // test.
    ASSERT_TRUE(waitUntil([&] { return isTold; }));
    EXPECT_EQ(secureInput.ownerName(), "Login");

    desktop.press("Tab");
    EXPECT_TRUE(waitUntil([&] { return !isTold; }));
    desktop.press("shift+Tab");
    ASSERT_TRUE(waitUntil([&] { return isTold; }));

    // Started while the field has the focus already, it hears no event.
    AccessibilityBus laterBus;
    const SystemSecureInputStatus later(laterBus, workspace);
    EXPECT_TRUE(waitUntil([&] { return later.isActive(); }));

    // Frozen, the program cannot say that the user has left it.
    kill(pid_t(login.pid), SIGSTOP);
    workspace.bringToFront(RunningApplication{1, "other", "Other"});
    // There is no waiting here: the stopped program can report nothing, so the change of the
    // frontmost application alone must have told the observer already.
    EXPECT_FALSE(isTold);
    EXPECT_TRUE(secureInput.isFollowed());

    // Without a window manager nothing tells of the frontmost application, so the answer has to be asked for.
    workspace.announces = false;
    EXPECT_FALSE(secureInput.isFollowed());
    // With no frontmost application known, the stopped program's password field counts again,
    // until the program is killed.
    workspace.frontmost.reset();
    EXPECT_TRUE(secureInput.isActive());
    kill(pid_t(login.pid), SIGKILL);
    EXPECT_TRUE(waitUntil([&] { return !secureInput.isActive(); }));
}

TEST_F(Accessibility, ReadsQtProgramsOnTheBus)
{
    await(bus.connection({}));
    // The emoji takes two UTF-16 units but is one character, so a selection measured in the wrong
    // unit could come back cut or shifted.
    const XWindow editor = openQtProgram(desktop, "edit", "a 😀 smile", true);
    selectAll(desktop, "a 😀 smile");
    // The primary selection holds a different text, so the expected one can only have come over
    // the bus.
    ownSelection(desktop, "primary", "someone else's");
    const AXElement field = focusedControlOf(editor);
    EXPECT_EQ(await(bridge.role(field, {})), AXRole::other);
    EXPECT_EQ(await(bridge.selectedText(field, {})), "a 😀 smile");

    const XWindow login = openQtProgram(desktop, "password", "hunter2", true);
    EXPECT_EQ(await(bridge.role(focusedControlOf(login), {})), AXRole::secureTextField);
}

TEST_F(Accessibility, PrimaryCountsOnlyForItsOwnerAndNeverWhereItMayBeAPassword)
{
    // This element has a process ID but no path, and its text comes from the primary selection.
    // That works only for the process that owns the selection; the next ID up gets an error.
    const AXElement program{ownSelection(desktop, "primary", "hunter2").pid()};
    EXPECT_EQ(await(bridge.selectedText(program, {})), "hunter2");
    EXPECT_TRUE(errorOf<AXError>(bridge.selectedText({program.processIdentifier + 1}, {})));

    XcbConnection x;
    const QString owner = QString::number(SelectionReader(x, clock, "PRIMARY").owner());
    // Nothing but the title of the owner's window changes, and the text that was handed out before
    // is now refused.
    desktop.run("xprop", {"-id", owner, "-set", "WM_NAME", "Chromium clipboard"});
    EXPECT_TRUE(errorOf<AXError>(bridge.selectedText(program, {})));

    // A mask and a line's end are handed on as they are: the capture's rules judge a mask, as on every road.
    for (const QString text : {"xxx", "x-x-x-x", "•••••••", "xxxxxxxx\n"}) {
        const AXElement owner{ownSelection(desktop, "primary", text).pid()};
        EXPECT_EQ(await(bridge.selectedText(owner, {})), text);
    }
}

TEST(SystemPermissions, FollowTheBusAndTheKindOfSession)
{
    ScopedEnvironment environment;
    environment.set("AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent");
    AccessibilityBus bus;
    SystemPermissionsBridge permissions(bus);
    QList<bool> reported;
    permissions.onChange = [&] { reported << permissions.isAccessibilityTrusted(); };
    // The address leads nowhere, so the connection fails and the bridge reports the loss. Screen
    // capture does not depend on this bus and stays granted.
    EXPECT_EQ(errorOf<AXError>(bus.connection({})), AXError::apiDisabled);
    EXPECT_TRUE(permissions.isScreenCaptureGranted());

    environment.set("AT_SPI_BUS_ADDRESS", "");
    // The test asks for no further connection. By the end of the wait onChange has heard false and
    // then true, once each.
    EXPECT_TRUE(waitUntil([&] { return permissions.isAccessibilityTrusted(); }));
    EXPECT_THAT(reported, testing::ElementsAre(false, true));

    // Only the session type changes, and both permissions are refused although the bus was
    // reachable a moment ago.
    environment.set("XDG_SESSION_TYPE", "wayland");
    EXPECT_FALSE(permissions.isAccessibilityTrusted());
    EXPECT_FALSE(permissions.isScreenCaptureGranted());
}

TEST(SystemPermissions, OpenThisDesktopsOwnPanel)
{
    const QTemporaryDir programs;
    for (const char* name : {"gnome-control-center", "systemsettings"}) {
        QFile script(programs.filePath(name));
        ASSERT_TRUE(
            script.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Each script writes its first argument to a file beside itself, named after its own path,
        // so the test learns which program ran and with what.
        script.write("#!/bin/sh\nprintf %s \"$1\" >\"$0.ran\"\n");
    }
    ScopedEnvironment environment;
    environment.set("PATH", programs.path());
    // The variable is a list separated by colons, so KDE has to be found behind a first name that
    // says nothing.
    environment.set("XDG_CURRENT_DESKTOP", "Custom:KDE");
    environment.set("AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent");
    AccessibilityBus bus;

    EXPECT_TRUE(SystemPermissionsBridge(bus).openURL(QUrl("settings:pane?Privacy_Accessibility")));
    EXPECT_TRUE(waitUntil([&] { return readFile(programs.filePath("systemsettings.ran")) == "kcm_access"; }));
}

} // namespace
} // namespace quillory
