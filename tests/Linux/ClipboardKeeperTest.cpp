#include "Linux/X11/ClipboardKeeper.h"
#include "Linux/Desktop/OwnInstallation.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <array>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillory {
namespace {

const QString keeper = OwnInstallation::program("quillory-clipboard");

QByteArray format(std::size_t index)
{
    return "x-format-" + QByteArray::number(index);
}

/// What Quillory would write for `count` empty formats, were it to send that many, having taken the clipboard
/// at the server's time `since`.
QByteArray formats(quint32 count, xcb_timestamp_t since = XCB_CURRENT_TIME)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(1) << quint32(since) << count;
    for (quint32 index = 0; index < count; ++index)
        stream << format(index) << QByteArray("STRING") << qint32(8) << QByteArray();
    return bytes;
}

struct Outcome {
    std::optional<int> status;
    QByteArray message;
    /// How much of an input without end was written before the keeper stopped reading it.
    qsizetype written = 0;
};

Outcome run(const QProcessEnvironment& environment, const QByteArray& input)
{
    TestProcess process(keeper, {}, environment, input);
    return {process.wait(), process.errors()};
}

/// As a user would start it from a shell, who then goes on typing.
Outcome runOnTerminal(const PrivateDesktop& desktop)
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        throw std::runtime_error("cannot open a terminal");
    QProcess process;
    process.setProcessEnvironment(desktop.environment());
    process.setStandardInputFile(ptsname(terminal));
    process.start(keeper);
    const bool hasEnded = process.waitForFinished(20'000);
    close(terminal);
    return {hasEnded ? std::optional(process.exitCode()) : std::nullopt, process.readAllStandardError()};
}

/// More than a pair of sockets holds unread, and far less than the keeper would read of input that goes on.
constexpr qsizetype refusedWithin = 1024 * 1024;

/// Writes `start`, and then what `more` makes, for as long as the keeper reads it, up to far more than it
/// should ever read before it refuses.
Outcome feed(const PrivateDesktop& desktop, const QByteArray& start, const std::function<QByteArray()>& more)
{
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("cannot make a pair of sockets");
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    setsockopt(ends[0], SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    QProcess process;
    process.setProcessEnvironment(desktop.environment());
    process.setChildProcessModifier([input = ends[1]] { dup2(input, STDIN_FILENO); });
    process.start(keeper);
    close(ends[1]);

    qsizetype written = 0;
    QByteArray piece = start;
    while (written < 64 * refusedWithin) {
        if (piece.isEmpty())
            piece = more();
        const ssize_t sent = send(ends[0], piece.constData(), piece.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            break;
        written += sent;
        piece.remove(0, sent);
    }
    close(ends[0]);
    const bool hasEnded = process.waitForFinished(20'000);
    return {hasEnded ? std::optional(process.exitCode()) : std::nullopt, process.readAllStandardError(),
            written};
}

QByteArray zeros()
{
    return QByteArray(64 * 1024, '\0');
}

TEST(ClipboardKeeper, RefusesWhatItCannotKeepAloudBeforeItLeavesTheShell)
{
    PrivateDesktop& desktop = testDesktop();
    QRandomGenerator generator(24);
    const auto randomBytes = [&] {
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / sizeof(quint32));
        return bytes;
    };
    // One format, whose data is said to be as large as all that the keeper takes.
    QByteArray tooLarge = formats(1).chopped(sizeof(quint32));
    QDataStream(&tooLarge, QIODevice::Append) << quint32(KeptClipboard::mostBytes);
    QProcessEnvironment withoutDisplay = desktop.environment();
    withoutDisplay.remove("DISPLAY");
    QProcessEnvironment withoutServer = desktop.environment();
    withoutServer.insert("DISPLAY", ":59000");

    const struct {
        const char* what;
        std::function<Outcome()> attempt;
        const char* saying;
    } cases[] = {
        {"a terminal", [&] { return runOnTerminal(desktop); }, "not for a terminal"},
        {"nothing", [&] { return run(desktop.environment(), ""); }, "does not hold a clipboard"},
        {"text", [&] { return run(desktop.environment(), "hello\n"); }, "does not hold a clipboard"},
        {"a cut-off clipboard", [&] { return run(desktop.environment(), formats(3).chopped(1)); },
         "does not hold a clipboard"},
        {"too many formats",
         [&] { return run(desktop.environment(), formats(KeptClipboard::mostFormats + 1)); },
         "does not hold a clipboard"},
        {"random bytes", [&] { return feed(desktop, {}, randomBytes); }, "does not hold a clipboard"},
        {"endless zeros", [&] { return feed(desktop, {}, zeros); }, "does not hold a clipboard"},
        {"a clipboard that goes on", [&] { return feed(desktop, formats(1), zeros); },
         "does not hold a clipboard"},
        {"a format too large", [&] { return feed(desktop, tooLarge, zeros); }, "does not hold a clipboard"},
        {"no display", [&] { return run(withoutDisplay, formats(1)); }, "needs an X11 display"},
        {"a display without a server", [&] { return run(withoutServer, formats(1)); },
         "needs an X11 display"},
    };
    for (const auto& [what, attempt, saying] : cases) {
        const Outcome outcome = attempt();
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << what;
        EXPECT_EQ(outcome.message.count('\n'), 1) << what;
        EXPECT_THAT(outcome.message.toStdString(), testing::HasSubstr(saying)) << what;
        EXPECT_LT(outcome.written, refusedWithin) << what;
    }
    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD"));
}

TEST(ClipboardKeeper, SaysSoWhenAnotherProgramHasCopiedSinceQuilloryDid)
{
    PrivateDesktop& desktop = testDesktop();
    ownSelection(desktop, "clipboard", "newer");
    // At the server's first millisecond, long before the other program.
    const Outcome outcome = run(desktop.environment(), formats(1, 1));
    EXPECT_EQ(outcome.status, EXIT_FAILURE);
    EXPECT_THAT(outcome.message.toStdString(), testing::HasSubstr("another program has taken the clipboard"));
    EXPECT_EQ(paste(desktop), "newer");
}

TEST(ClipboardKeeper, TakesAsManyFormatsAsQuilloryWritesAndAnswersForThem)
{
    PrivateDesktop& desktop = testDesktop();
    KeptClipboard clipboard;
    const std::size_t last = KeptClipboard::mostFormats - 1;
    for (std::size_t index = 0; index < last + 10; ++index)
        clipboard.contents.push_back({format(index), "STRING", 8, QByteArray::number(index)});
    ASSERT_TRUE(startClipboardKeeper(clipboard));
    // Its status waits for the keeper itself to have the clipboard.
    const std::optional<qint64> owner = desktop.x().selectionOwnerProcess("CLIPBOARD");
    ASSERT_TRUE(owner && isProcessRunning(*owner));

    const QByteArrayList targets = paste(desktop, "TARGETS").split('\n');
    EXPECT_TRUE(targets.contains(format(0)) && targets.contains(format(last)));
    EXPECT_FALSE(targets.contains(format(last + 1)));
    EXPECT_EQ(paste(desktop, format(last)), QByteArray::number(last));
    ownSelection(desktop, "clipboard", "newer");
    EXPECT_TRUE(waitUntil([&] { return !isProcessRunning(*owner); }));
}

} // namespace
} // namespace quillory
