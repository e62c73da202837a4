/*
 * Runs SystemPasteboardBridge against other programs that own, read or manage the clipboard of a
 * private X desktop. The tests take a snapshot or write text, let another program copy, freeze or
 * die, and then look at the clipboard both through the bridge and as another program pastes it.
 * The change count ties the steps together: restore gets the count that its caller last saw, and
 * leaves the clipboard alone if a copy has raised it since.
 */
#include "Linux/X11/SystemPasteboardBridge.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <csignal>

namespace quillory {
namespace {

// The order of the members matters: presses is built from clock, and pasteboard from both.
struct Pasteboard : testing::Test {
    PrivateDesktop& desktop = testDesktop();
    SteadyClock clock;
    PrimaryFreshness presses{clock};
    SystemPasteboardBridge pasteboard{presses, clock};
};

TEST_F(Pasteboard, RestoresEveryFormatAfterItsOwnerHasGone)
{
    TestProcess& owner = ownRichClipboard(desktop, "привет");
    const QByteArrayList before = richClipboard(desktop);
    const auto snapshot = await(pasteboard.makeSnapshot({}));
    ASSERT_TRUE(snapshot);
    // SIGKILL can't be caught, so the owner gets no chance to hand its formats on.
    owner.sendSignal(SIGKILL);
    // A paste that reached the dying owner would never be answered.
    ASSERT_TRUE(waitUntil([&] { return !desktop.x().hasSelectionOwner("CLIPBOARD"); }));

    ownSelection(desktop, "clipboard", "copied");
    // The death of the owner adds nothing to the count; only the new copy does.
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

    // The count dates from "ours", and "newer" has raised it by one, so this restore is refused
    // while the one with count + 1 goes through.
    EXPECT_FALSE(pasteboard.restore(empty, count));
    EXPECT_EQ(paste(desktop), "newer");
    EXPECT_TRUE(pasteboard.restore(empty, count + 1));
    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD"));
    EXPECT_EQ(await(pasteboard.string({})), std::nullopt);
}

TEST_F(Pasteboard, WrittenTextPastesElsewhereAndIntoOurOwnFields)
{
    // The second text takes 800,000 bytes in UTF-8, two for each letter. Comparing inside
    // EXPECT_TRUE keeps it out of the failure message.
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
    // A stopped process still owns the selection but can't answer, unlike a dead one, whose
    // selection the server releases.
    owner.sendSignal(SIGSTOP);
    const Outcome text(pasteboard.string({}));
    const Outcome snapshot(pasteboard.makeSnapshot({}));
    EXPECT_FALSE(text.isDone() || snapshot.isDone());
    EXPECT_EQ(text.get(), std::nullopt);
    // A failed snapshot has to differ from that of an empty clipboard, which has a value and would
    // clear the clipboard when restored.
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
    // The hint is kept beside the text, so restoring this snapshot in turn would mark the secret
    // again.
    EXPECT_EQ(await(pasteboard.makeSnapshot({})).value().representations, secret.representations);
}

TEST(PasteboardAtTheEnd, IsForgottenWhenSecret)
{
    PrivateDesktop& desktop = testDesktop();
    TestProcess& manager = startClipboardManager(desktop);
    {
        SteadyClock clock;
        PrimaryFreshness presses(clock);
        SystemPasteboardBridge pasteboard(presses, clock);
        const PasteboardSnapshot secret{{{"UTF8_STRING", "UTF8_STRING", 8, "hunter2"},
                                         {PasteboardSnapshot::secretHint, "STRING", 8, "secret"}}};
        ASSERT_TRUE(pasteboard.restore(secret, pasteboard.changeCount()));
    }
    // Neither the manager nor a keeper has it; what the rest is given is tested on the whole program.
    EXPECT_FALSE(desktop.x().hasSelectionOwner("CLIPBOARD"));
    EXPECT_EQ(manager.output(), "");
}

// X ignores a claim to a selection that is dated before the selection's last change.
TEST(PasteboardAtTheEnd, IsNotTakenOverWhereAnotherProgramHasCopiedSince)
{
    PrivateDesktop& desktop = testDesktop();
    ownSelection(desktop, "clipboard", "newer");
    ClipboardOwner keeper;
    // The server's clock started at 0 and is well past 1 ms by now.
    EXPECT_FALSE(keeper.adopt({{"UTF8_STRING", "UTF8_STRING", 8, "older"}}, 1));
    EXPECT_EQ(paste(desktop), "newer");
}

} // namespace
} // namespace quillory
