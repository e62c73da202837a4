// quillory-clipboard keeps what Quillory held on the clipboard once Quillory has quit, on a desktop without a
// clipboard manager: X11 forgets a selection when its owner goes. Quillory starts it while quitting and
// writes the formats to its standard input. It checks them, and says so in its status, before it leaves
// Quillory behind. It serves them until another program takes the clipboard or the X server goes away, and
// then ends. It holds them in memory only, and talks to nothing but the X server.

#include "Linux/X11/ClipboardKeeper.h"
#include "Linux/X11/ClipboardOwner.h"

#include <QCoreApplication>
#include <QFile>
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
    std::optional<KeptClipboard> clipboard = KeptClipboard::decoded(input);
    close(STDIN_FILENO);
    return clipboard;
}

} // namespace

int main(int argc, char** argv)
{
    // From a terminal it would read what the user goes on to type, and keep that.
    if (isatty(STDIN_FILENO)) {
        std::fputs(
            "quillory-clipboard takes the clipboard from Quillory on its standard input, and is not for a "
            "terminal.\n",
            stderr);
        return EXIT_FAILURE;
    }
    // Neither a crash nor a debugger is to find the clipboard in a file.
    prctl(PR_SET_DUMPABLE, 0);
    std::optional<KeptClipboard> clipboard = readClipboard();
    if (!clipboard) {
        std::fputs("quillory-clipboard: its standard input does not hold a clipboard from Quillory.\n",
                   stderr);
        return EXIT_FAILURE;
    }

    // Quillory waits for this process alone, which tells it whether the clipboard is taken. The one that
    // keeps it outlives it, and leaves the session that it was started in, so that closing a terminal does
    // not end it.
    if (const pid_t keeper = fork(); keeper != 0)
        return keeper < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    setsid();
    if (const int nowhere = open("/dev/null", O_RDWR); nowhere >= 0) {
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nowhere, stream);
    }
    close_range(STDERR_FILENO + 1, ~0U, 0);
    if (chdir("/") != 0)
        return EXIT_FAILURE;

    // The connection's events need an event dispatcher, though they are read here by hand.
    const QCoreApplication application(argc, argv);
    ClipboardOwner owner;
    if (owner.adopt(std::move(clipboard->contents), clipboard->ownedSince))
        owner.serveWhileOwner();
    return EXIT_SUCCESS;
}
