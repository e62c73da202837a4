/*
 * Starts a real xterm and checks that it counts as a terminal while the cat inside it does not,
 * and that a dead or invalid pid gives no answer rather than false.
 */
#include "Linux/Desktop/TerminalProcess.h"
#include "Support/Files.h"
#include "support/PrivateDesktop.h"
#include "support/Testing.h"

#include <csignal>

namespace quillory {
namespace {

TEST(TerminalProcess, IsKnownByThePseudoTerminalThatItHolds)
{
    PrivateDesktop& desktop = testDesktop();
    TestProcess& terminal = desktop.start("xterm", {"-class", "Quux", "-T", "quux", "-e", "cat"});
    desktop.waitForWindow("quux");
    EXPECT_EQ(isTerminalProcess(terminal.pid()), true);

    // Its job has only the other side.
    const auto children = readFile(QString("/proc/%1/task/%1/children").arg(terminal.pid()));
    // An unreadable or empty list becomes 0, which the assertion stops.
    const qint64 job = children.value_or(QByteArray()).trimmed().toLongLong();
    ASSERT_GT(job, 0);
    EXPECT_EQ(isTerminalProcess(job), false);

    terminal.sendSignal(SIGKILL);
    // Until it is reaped, a killed process can keep its /proc entry.
    terminal.wait();
    EXPECT_EQ(isTerminalProcess(terminal.pid()), std::nullopt);
    EXPECT_EQ(isTerminalProcess(0), std::nullopt);
}

} // namespace
} // namespace quillory
