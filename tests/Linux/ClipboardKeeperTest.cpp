#include "Linux/X11/ClipboardKeeper.h"
#include "Linux/Desktop/OwnInstallation.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

#include <QDataStream>
#include <fcntl.h>

namespace quillory {
namespace {

const QString keeper = OwnInstallation::program("quillory-clipboard");

QByteArray format(std::size_t index)
{
    return "x-format-" + QByteArray::number(index);
}

/// What Quillory would write for `count` empty formats, were it to send that many.
QByteArray formats(quint32 count)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint32(1) << quint32(XCB_CURRENT_TIME) << count;
    for (quint32 index = 0; index < count; ++index)
        stream << format(index) << QByteArray("STRING") << qint32(8) << QByteArray();
    return bytes;
}

struct Outcome {
    std::optional<int> status;
    QByteArray message;
};

Outcome run(const PrivateDesktop& desktop, const QByteArray& input)
{
    TestProcess process(keeper, {}, desktop.environment(), input);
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

TEST(ClipboardKeeper, RefusesATerminalAndWhatQuilloryWouldNotSendBeforeItLeavesTheShell)
{
    PrivateDesktop& desktop = testDesktop();
    const struct {
        const char* what;
        std::optional<QByteArray> input;
        const char* saying;
    } cases[] = {
        {"a terminal", std::nullopt, "not for a terminal"},
        {"nothing", "", "does not hold a clipboard"},
        {"text", "hello\n", "does not hold a clipboard"},
        {"a cut-off clipboard", formats(3).chopped(1), "does not hold a clipboard"},
        {"too many formats", formats(KeptClipboard::mostFormats + 1), "does not hold a clipboard"},
    };
    for (const auto& [what, input, saying] : cases) {
        const Outcome outcome = input ? run(desktop, *input) : runOnTerminal(desktop);
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << what;
        EXPECT_EQ(outcome.message.count('\n'), 1) << what;
        EXPECT_THAT(outcome.message.toStdString(), testing::HasSubstr(saying)) << what;
    }
    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD"));
}

TEST(ClipboardKeeper, TakesAsManyFormatsAsQuilloryWritesAndAnswersForThem)
{
    PrivateDesktop& desktop = testDesktop();
    KeptClipboard clipboard;
    const std::size_t last = KeptClipboard::mostFormats - 1;
    for (std::size_t index = 0; index < last + 10; ++index)
        clipboard.contents.push_back({format(index), "STRING", 8, QByteArray::number(index)});
    ASSERT_TRUE(startClipboardKeeper(clipboard));
    std::optional<qint64> owner;
    ASSERT_TRUE(
        waitUntil([&] { return (owner = desktop.x().selectionOwnerProcess("CLIPBOARD")).has_value(); }));

    const QByteArrayList targets = paste(desktop, "TARGETS").split('\n');
    EXPECT_TRUE(targets.contains(format(0)) && targets.contains(format(last)));
    EXPECT_FALSE(targets.contains(format(last + 1)));
    EXPECT_EQ(paste(desktop, format(last)), QByteArray::number(last));
    ownSelection(desktop, "clipboard", "newer");
    EXPECT_TRUE(waitUntil([&] { return !isProcessRunning(*owner); }));
}

} // namespace
} // namespace quillory
