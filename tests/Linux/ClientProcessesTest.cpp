/*
 * Checks that a window's process is still known after its client was killed, with xclip as the
 * clipboard's owner.
 */
#include "Linux/X11/ClientProcesses.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

#include <csignal>

namespace quillory {
namespace {

TEST(ClientProcesses, TellTheProcessOfAWindowWhoseClientIsGone)
{
    PrivateDesktop& desktop = testDesktop();
    const XcbConnection x(XcbConnection::Kind::separate);
    ClientProcesses processes(x);
    TestProcess& owner = ownSelection(desktop, "clipboard", "copied");
    const xcb_window_t window = x.selectionOwner(x.atom("CLIPBOARD"));
    const qint64 xclip = processes.processOf(window).value();

    // Has to happen while xclip lives: after the kill the server itself no longer tells the
    // process, as the nullopt below shows.
    processes.remember();
    owner.sendSignal(SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return x.selectionOwner(x.atom("CLIPBOARD")) == XCB_NONE; }));
    EXPECT_EQ(x.processOf(window), std::nullopt);
    EXPECT_EQ(processes.processOf(window), xclip);
}

} // namespace
} // namespace quillory
