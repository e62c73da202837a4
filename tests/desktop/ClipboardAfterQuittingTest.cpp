#include "support/OtherPrograms.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

#include <QCryptographicHash>
#include <csignal>

namespace quillory {
namespace {

using Phase = DiagnosticEvent::Phase;

const QString sentence = "The quick brown fox jumps over the lazy dog";

struct ClipboardAfterQuitting : testing::Test {
    ClipboardAfterQuitting() { program.launch(); }

    /// Each format that the clipboard offers, with a digest of its data.
    QByteArrayList everyFormat() const
    {
        QByteArrayList formats;
        for (const QByteArray& format : paste(desktop, "TARGETS").split('\n')) {
            if (!format.isEmpty() && format != "TARGETS" && format != "TIMESTAMP" && format != "MULTIPLE")
                formats
                    << format + ' ' +
                           QCryptographicHash::hash(paste(desktop, format), QCryptographicHash::Sha1).toHex();
        }
        return formats;
    }

    /// Copies a sentence through the clipboard, which holds what another program copied, and has that
    /// program quit. Returns the digests of what it had copied, which Quillory then holds.
    QByteArrayList copyThroughTheClipboard()
    {
        TestProcess& clipboardOwner = ownRichClipboard(desktop, "precious");
        const QByteArrayList before = richClipboard(desktop);
        openQtProgram(desktop, "edit", sentence);
        selectAll(desktop, sentence);
        // Only a copy reaches a selection that PRIMARY no longer holds.
        ownSelection(desktop, "primary", "another program's old selection");
        desktop.press("alt+d");
        program.waitForPhase(Phase::result);
        EXPECT_EQ(program.providers.receivedTexts(), QStringList{sentence});
        clipboardOwner.sendSignal(SIGKILL);
        EXPECT_EQ(richClipboard(desktop), before);
        return before;
    }

    RunningProgram program;
    PrivateDesktop& desktop = program.desktop;
};

TEST_F(ClipboardAfterQuitting, IsKeptInEveryFormatUntilAnotherProgramCopies)
{
    const QByteArrayList before = copyThroughTheClipboard();
    const QByteArrayList held = everyFormat();
    EXPECT_GT(held.size(), 10);
    ASSERT_EQ(program.quit(), 0);

    EXPECT_EQ(richClipboard(desktop), before);
    EXPECT_EQ(everyFormat(), held);
    const std::optional<qint64> keeper = desktop.x().selectionOwnerProcess("CLIPBOARD");
    ASSERT_TRUE(keeper);
    ownSelection(desktop, "clipboard", "newer");
    EXPECT_TRUE(waitUntil([&] { return !isProcessRunning(*keeper); }));
    EXPECT_EQ(paste(desktop), "newer");
}

TEST_F(ClipboardAfterQuitting, GoesToTheClipboardManager)
{
    TestProcess& manager = startClipboardManager(desktop);
    const QByteArrayList before = copyThroughTheClipboard();
    ASSERT_EQ(program.quit(), 0);

    const QByteArray saved = manager.output();
    for (const QByteArray& digest : before)
        EXPECT_TRUE(saved.contains(' ' + digest + '\n'));
    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD")) << "nothing else keeps it";
}

} // namespace
} // namespace quillory
