// quillory-clipboard keeps what Quillory held on the clipboard once Quillory has quit, on a desktop without a
// clipboard manager: X11 forgets a selection when its owner goes. Quillory starts it while quitting and
// writes the formats to its standard input. It checks them and takes the clipboard, and says in its status
// whether it has taken it, before it leaves Quillory behind. It serves them until another program takes the
// clipboard or the X server goes away, and then ends. It holds them in memory only, and talks to nothing
// but the X server.

#include "Linux/X11/ClipboardKeeper.h"
#include "Linux/X11/ClipboardOwner.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>

using namespace quillory;

namespace {

std::optional<KeptClipboard> readClipboard()
{
    QFile input;
    // Unbuffered, it asks for no more than the next field, and so stops at the first bytes that could not
    // have come from Quillory.
    input.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    return KeptClipboard::decoded(input);
}

/// Quillory's status: whether the keeper said that it had taken the clipboard before it ended.
int awaitVerdict(std::array<int, 2> verdict)
{
    close(verdict[1]);
    char taken = 0;
    ssize_t count = -1;
    do
        count = read(verdict[0], &taken, 1);
    while (count < 0 && errno == EINTR);
    return count == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int refuse(const char* message)
{
    std::fputs(message, stderr);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // From a terminal it would read what the user goes on to type, and keep that.
    if (isatty(STDIN_FILENO))
        return refuse(
            "quillory-clipboard takes the clipboard from Quillory on its standard input, and is not "
            "for a terminal.\n");
    // Neither a crash nor a debugger is to find the clipboard in a file.
    prctl(PR_SET_DUMPABLE, 0);
    // A standard stream that it was started without is opened on /dev/null, or the X connection could take
    // its number, and be lost when the keeper points its standard streams there.
    for (int opened = STDIN_FILENO; opened >= 0 && opened <= STDERR_FILENO;)
        opened = open("/dev/null", O_RDWR);
    // Files of the program that started it, which it would otherwise hold for as long as it keeps the
    // clipboard.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    if (chdir("/") != 0)
        return EXIT_FAILURE;

    std::optional<KeptClipboard> clipboard = readClipboard();
    if (!clipboard)
        return refuse("quillory-clipboard: its standard input does not hold a clipboard from Quillory.\n");

    // Quillory waits for this process alone, which tells it whether the clipboard is taken. The one that
    // keeps it outlives it, and leaves the session that it was started in, so that closing a terminal does
    // not end it. It makes its own connection, since the X server names the process that connected as the
    // clipboard's owner, and says here once it has taken the clipboard.
    std::array<int, 2> verdict{};
    if (pipe2(verdict.data(), O_CLOEXEC) != 0)
        return EXIT_FAILURE;
    if (const pid_t keeper = fork(); keeper != 0)
        return keeper < 0 ? EXIT_FAILURE : awaitVerdict(verdict);
    close(verdict[0]);
    setsid();

    // The connection's events need an event dispatcher, though they are read here by hand.
    const QCoreApplication application(argc, argv);
    ClipboardOwner owner;
    if (!owner.isConnected())
        return refuse("quillory-clipboard needs an X11 display to keep the clipboard on, and none could be "
                      "opened. Check DISPLAY.\n");
    if (!owner.adopt(std::move(clipboard->contents), clipboard->ownedSince))
        return refuse("quillory-clipboard: another program has taken the clipboard since, and there is "
                      "nothing to keep.\n");
    // Before the verdict, so that whoever reads its output till the end is not kept waiting.
    if (const int nowhere = open("/dev/null", O_RDWR); nowhere >= 0) {
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nowhere, stream);
        close(nowhere);
    }
    const char taken = 1;
    if (write(verdict[1], &taken, 1) != 1)
        return EXIT_FAILURE;
    close(verdict[1]);
    owner.serveWhileOwner();
    return EXIT_SUCCESS;
}
