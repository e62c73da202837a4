#include "Linux/X11/SystemPasteboardBridge.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <csignal>

namespace quillory {
namespace {

struct Pasteboard : testing::Test {
    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    SystemPasteboardBridge pasteboard{clock};
};

TEST_F(Pasteboard, RestoresEveryFormatAfterItsOwnerHasGone)
{
    TestProcess& owner = ownRichClipboard(desktop, "привет");
    const QByteArrayList before = richClipboard(desktop);
    const auto snapshot = await(pasteboard.makeSnapshot({}));
    ASSERT_TRUE(snapshot);
    owner.sendSignal(SIGKILL);
    // A paste that reached the dying owner would never be answered.
    ASSERT_TRUE(waitUntil([&] { return !desktop.x().hasSelectionOwner("CLIPBOARD"); }));

    ownSelection(desktop, "clipboard", "copied");
    EXPECT_EQ(pasteboard.changeCount(), snapshot->initialChangeCount + 1);
    EXPECT_EQ(await(pasteboard.string({})), "copied");
    EXPECT_TRUE(pasteboard.restore(*snapshot, pasteboard.changeCount()));

    EXPECT_EQ(richClipboard(desktop), before);
    EXPECT_TRUE(await(pasteboard.makeSnapshot({})).value().representations == snapshot->representations);
}

TEST_F(Pasteboard, ANewerCopyWinsAndAnEmptyClipboardComesBackEmpty)
{
    ASSERT_TRUE(pasteboard.restore({}, pasteboard.changeCount()));
    const PasteboardSnapshot empty = await(pasteboard.makeSnapshot({})).value();
    ownSelection(desktop, "clipboard", "ours");
    const qint64 count = pasteboard.changeCount();
    ownSelection(desktop, "clipboard", "newer");

    EXPECT_FALSE(pasteboard.restore(empty, count));
    EXPECT_EQ(paste(desktop), "newer");
    EXPECT_TRUE(pasteboard.restore(empty, count + 1));
    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD"));
    EXPECT_EQ(await(pasteboard.string({})), std::nullopt);
}

TEST_F(Pasteboard, WrittenTextPastesElsewhereAndIntoOurOwnFields)
{
    for (const QString& text : {QString("naïve 日本語"), QString(400'000, u'я')}) {
        ASSERT_TRUE(pasteboard.writeString(text));
        EXPECT_TRUE(paste(desktop) == text.toUtf8());
        // This blocks the main thread until the owner has answered.
        EXPECT_TRUE(QGuiApplication::clipboard()->text() == text);
    }
}

TEST_F(Pasteboard, AFrozenOwnerIsGivenUpOnAndItsLateAnswersDoNoHarm)
{
    TestProcess& owner = ownSelection(desktop, "clipboard", "precious");
    owner.sendSignal(SIGSTOP);
    const Outcome text(pasteboard.string({}));
    const Outcome snapshot(pasteboard.makeSnapshot({}));
    EXPECT_FALSE(text.isDone() || snapshot.isDone());
    EXPECT_EQ(text.get(), std::nullopt);
    EXPECT_FALSE(snapshot.get());

    owner.sendSignal(SIGCONT);
    EXPECT_EQ(paste(desktop), "precious");
    EXPECT_EQ(await(pasteboard.string({})), "precious");
}

TEST_F(Pasteboard, ASecretHasNoTextAndStaysMarkedWhenRestored)
{
    const PasteboardSnapshot secret{{{"UTF8_STRING", "UTF8_STRING", 8, "hunter2"},
                                     {PasteboardSnapshot::secretHint, "STRING", 8, "secret"}}};
    ASSERT_TRUE(pasteboard.restore(secret, pasteboard.changeCount()));
    EXPECT_EQ(await(pasteboard.string({})), std::nullopt);
    EXPECT_EQ(await(pasteboard.makeSnapshot({})).value().representations, secret.representations);
}

/// What the pasteboard holds when it goes, as it goes when we quit.
struct PasteboardAtTheEnd : testing::Test {
    /// Has the pasteboard put back a rich clipboard whose owner has gone, and returns its digests.
    QByteArrayList restoreRichClipboard()
    {
        TestProcess& owner = ownRichClipboard(desktop, "kept");
        const QByteArrayList digests = richClipboard(desktop);
        const auto snapshot = await(pasteboard->makeSnapshot({}));
        owner.sendSignal(SIGKILL);
        if (!snapshot || !waitUntil([&] { return !desktop.x().hasSelectionOwner("CLIPBOARD"); }) ||
            !pasteboard->restore(*snapshot, pasteboard->changeCount()))
            throw std::runtime_error("could not put the clipboard back");
        return digests;
    }

    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    std::optional<SystemPasteboardBridge> pasteboard{std::in_place, clock};
};

TEST_F(PasteboardAtTheEnd, IsKeptInEveryFormatUntilAnotherProgramCopies)
{
    const QByteArrayList before = restoreRichClipboard();
    pasteboard.reset();

    EXPECT_EQ(richClipboard(desktop), before);
    const std::optional<qint64> keeper = desktop.x().selectionOwnerProcess("CLIPBOARD");
    ASSERT_TRUE(keeper);
    EXPECT_NE(*keeper, QCoreApplication::applicationPid());
    ownSelection(desktop, "clipboard", "newer");
    EXPECT_TRUE(waitUntil([&] { return !isProcessRunning(*keeper); }));
    EXPECT_EQ(paste(desktop), "newer");
}

TEST_F(PasteboardAtTheEnd, GoesToAClipboardManagerWhereThereIsOne)
{
    TestProcess& manager = startClipboardManager(desktop);
    const QByteArrayList before = restoreRichClipboard();
    pasteboard.reset();

    const QList<QByteArray> saved = manager.output().split('\n');
    const QByteArrayList formats{"UTF8_STRING", "text/html", "text/uri-list", "image/png"};
    for (qsizetype index = 0; index < formats.size(); ++index)
        EXPECT_TRUE(saved.contains(formats[index] + ' ' + before[index])) << formats[index].toStdString();
    EXPECT_TRUE(saved.contains("saved"));
    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD")) << "nothing else keeps it";
}

TEST_F(PasteboardAtTheEnd, IsForgottenWhenSecret)
{
    TestProcess& manager = startClipboardManager(desktop);
    const PasteboardSnapshot secret{{{"UTF8_STRING", "UTF8_STRING", 8, "hunter2"},
                                     {PasteboardSnapshot::secretHint, "STRING", 8, "secret"}}};
    ASSERT_TRUE(pasteboard->restore(secret, pasteboard->changeCount()));
    pasteboard.reset();

    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD"));
    EXPECT_EQ(manager.output(), "");
}

} // namespace
} // namespace quillory
