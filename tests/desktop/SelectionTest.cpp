#include "Support/Files.h"
#include "support/ClipboardOwners.h"
#include "support/OtherPrograms.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

#include <algorithm>
#include <csignal>
#include <xcb/xcb.h>

namespace quillory {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;
using Phase = DiagnosticEvent::Phase;
using Failure = DiagnosticEvent::Failure;

const QString sentence = "The quick brown fox jumps over the lazy dog";
const QString otherSentence = "Pack my box with five dozen liquor jugs";

struct Selection : testing::Test {
    RunningProgram program;
    PrivateDesktop& desktop = program.desktop;

    Selection() { program.launch(); }

    QStringList sent() const { return program.providers.receivedTexts(); }

    void pressShortcutAndAwait(Phase phase)
    {
        desktop.press("alt+d");
        program.waitForPhase(phase);
    }

    std::optional<Failure> awaitFailure() { return program.waitForPhase(Phase::failure).failure; }

    /// Presses the shortcut, waits for an outcome that sends nothing, and puts the HUD away.
    void pressShortcutAndAwaitNoText()
    {
        desktop.press("alt+d");
        program.waitForEvent([](const DiagnosticEvent& event) {
            return event.kind == DiagnosticEvent::Kind::hudStateChanged &&
                   (event.phase == Phase::manualCopyHelp || event.phase == Phase::failure);
        });
        program.openHUD();
        program.closeHUD();
    }

    /// Drags across a line of the terminal, or clicks it three times to take it with its end, and waits until
    /// PRIMARY holds it.
    void selectLine(const XWindow& terminal, int row, const QString& line, bool withItsEnd = false)
    {
        constexpr int lineHeight = 13;
        desktop.movePointer(terminal.geometry.topLeft() + QPoint(2, 8 + row * lineHeight));
        if (withItsEnd)
            desktop.xdotool({"click", "--repeat", "3", "1"});
        else
            desktop.xdotool({"mousedown", "1", "mousemove_relative", "400", "0", "mouseup", "1"});
        const QByteArray selected = (withItsEnd ? line + "\n" : line).toUtf8();
        if (!waitUntil([&] { return paste(desktop, "UTF8_STRING", "primary").startsWith(selected); }))
            throw std::runtime_error("the terminal's line was not selected");
    }

    /// A Qt editor whose selection nothing but a copy can reach.
    XWindow openEditorThatLostPrimary(const QString& mode)
    {
        const XWindow editor = openQtProgram(desktop, mode, sentence);
        selectAll(desktop, sentence);
        ownSelection(desktop, "primary", "another program's old selection");
        return editor;
    }

    /// In a login form whose password field has the keyboard, with the shortcut held down as it is read.
    void refuseThePasswordAndReadTheUserName()
    {
        desktop.xdotool({"keydown", "alt+d"});
        EXPECT_EQ(awaitFailure(), Failure::protectedSource);
        desktop.xdotool({"keyup", "alt+d"});
        program.closeHUD();

        // The field beside it is read as any other.
        desktop.press("Tab");
        selectAll(desktop, "user name");
        pressShortcutAndAwait(Phase::result);
        program.closeHUD();
    }

    enum class MaskSelection { withKeys, byTripleClick, thenClickingTheLabel };

    /// Selects all of a Tk password field's mask, and waits until PRIMARY holds it.
    void selectMask(const XWindow& login, MaskSelection selection, const QString& mask)
    {
        const QPoint field = login.geometry.bottomLeft() + QPoint(login.geometry.width() / 2, -10);
        switch (selection) {
        case MaskSelection::withKeys:
            selectAll(desktop, mask);
            return;
        case MaskSelection::byTripleClick:
            desktop.movePointer(field);
            desktop.xdotool({"click", "--repeat", "3", "1"});
            break;
        case MaskSelection::thenClickingTheLabel:
            desktop.press("ctrl+slash");
            break;
        }
        if (!waitUntil([&] { return paste(desktop, "UTF8_STRING", "primary") == mask.toUtf8(); }))
            throw std::runtime_error("the field's mask was not selected");
        if (selection == MaskSelection::thenClickingTheLabel)
            desktop.click(login.geometry.topLeft() + QPoint(login.geometry.width() / 2, 8));
    }

    /// Presses the shortcut while a Tk program is busy, so that the help comes, and waits until the program
    /// has woken and handled the copy keystroke that it was sent.
    void askBusyProgramToCopy(const XWindow& tkProgram)
    {
        keepBusy(desktop, tkProgram);
        pressShortcutAndAwait(Phase::manualCopyHelp);
        wakeUp(desktop, tkProgram);
        if (!waitUntil([&] { return keysPressedIn(desktop, tkProgram).contains("Insert"); }))
            throw std::runtime_error("the program never got the copy keystroke");
    }

    bool isAnyKeyDown() const
    {
        xcb_connection_t* x = desktop.x().connection();
        const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
            xcb_query_keymap_reply(x, xcb_query_keymap(x), nullptr), std::free);
        return std::ranges::any_of(keymap->keys, std::identity());
    }
};

TEST_F(Selection, OfAGtkEditorIsReadWithoutTouchingTheClipboard)
{
    TestProcess& clipboardOwner = ownSelection(desktop, "clipboard", "precious");
    const XWindow editor = openGtkEditor(desktop, sentence);
    selectAll(desktop, sentence);

    // With the keys held, the shortcut's grab keeps the focus from the editor.
    desktop.xdotool({"keydown", "alt+d"});
    program.waitForPhase(Phase::result);
    desktop.xdotool({"keyup", "alt+d"});

    EXPECT_THAT(sent(), ElementsAre(sentence));
    EXPECT_TRUE(clipboardOwner.isRunning()) << "xclip ends when it loses the clipboard";
    program.closeHUD();
    EXPECT_TRUE(waitUntil([&] { return desktop.x().focusedWindow() == editor.id; }));
}

TEST_F(Selection, OfAQtProgramOffTheBusIsItsPrimary)
{
    TestProcess& clipboardOwner = ownSelection(desktop, "clipboard", "precious");
    openQtProgram(desktop, "edit", "Съешь ещё этих мягких булок");
    selectAll(desktop, "Съешь ещё этих мягких булок");

    pressShortcutAndAwait(Phase::result);
    EXPECT_THAT(sent(), ElementsAre("Съешь ещё этих мягких булок"));
    EXPECT_TRUE(clipboardOwner.isRunning());
}

/// Known by its window's class and desktop entry, or by what it is when it has been given another name.
struct SelectionInTerminal : Selection, testing::WithParamInterface<QString> {};

TEST_P(SelectionInTerminal, IsReadButItsJobIsNeverDisturbed)
{
    const QString job =
        R"(trap 'echo signal >>~/heard' INT QUIT; stty -icanon -echo; echo "$0"; cat >>~/heard)";
    const XWindow terminal =
        desktop.open(GetParam(), "xterm",
                     {"-name", GetParam().toLower(), "-class", GetParam(), "-e", "sh", "-c", job, sentence});
    const auto heard = [&] { return readFile(desktop.home() + "/heard"); };
    ASSERT_TRUE(waitUntil([&] { return heard().has_value(); }));
    ownSelection(desktop, "primary", "another program's old selection");

    // Its selection is PRIMARY, and that belongs to another program.
    desktop.press("alt+d");
    EXPECT_EQ(awaitFailure(), Failure::noSelection);
    program.closeHUD();
    // Keys arrive in order: once this one has, nothing of ours is on its way.
    desktop.press("z");
    ASSERT_TRUE(waitUntil([&] { return heard()->endsWith('z'); }));
    EXPECT_EQ(heard(), "z");
    EXPECT_THAT(sent(), IsEmpty());

    selectLine(terminal, 0, sentence);
    pressShortcutAndAwait(Phase::result);
    EXPECT_THAT(sent(), ElementsAre(sentence));
}
INSTANTIATE_TEST_SUITE_P(, SelectionInTerminal, testing::Values("XTerm", "Quux"));

TEST_F(Selection, ThatAClickHasClearedIsNotSentAgain)
{
    const QString secondLine = "Pack my box with five dozen liquor jugs";
    // A user clicks more slowly than xdotool, whose clicks must not make a double click.
    const XWindow terminal = desktop.open("XTerm", "xterm",
                                          {"-xrm", "*multiClickTime: 1", "-e", "sh", "-c",
                                           R"(printf '%s\n%s\n' "$0" "$1"; exec cat)", sentence, secondLine});
    selectLine(terminal, 0, sentence);
    pressShortcutAndAwait(Phase::result);
    program.closeHUD();

    // The highlight goes, but the terminal keeps PRIMARY.
    desktop.click(terminal.geometry.topLeft() + QPoint(100, 80));
    ASSERT_TRUE(paste(desktop, "UTF8_STRING", "primary").startsWith(sentence.toUtf8()));
    desktop.press("alt+d");
    EXPECT_EQ(awaitFailure(), Failure::noSelection);
    program.closeHUD();

    // A selection made after the click is read.
    selectLine(terminal, 1, secondLine);
    pressShortcutAndAwait(Phase::result);
    EXPECT_THAT(sent(), ElementsAre(sentence, secondLine));
}

TEST_F(Selection, OfAQtProgramOffTheBusIsNotItsPrimaryOnceAClickHasClearedIt)
{
    TestProcess& clipboardOwner = ownSelection(desktop, "clipboard", "precious");
    const XWindow editor = openQtProgram(desktop, "edit", "The first line\nthe second line");
    selectAll(desktop, "The first line\nthe second line");
    desktop.click(editor.geometry.center());
    pressShortcutAndAwaitNoText();

    // Shift and an arrow make a selection, which is read.
    desktop.press("ctrl+End shift+Home");
    ASSERT_TRUE(waitUntil([&] { return paste(desktop, "UTF8_STRING", "primary") == "the second line"; }));
    pressShortcutAndAwait(Phase::result);
    program.closeHUD();

    // The text box keeps PRIMARY while the password field beside it has the keyboard.
    const XWindow login = openQtProgram(desktop, "login", "hunter2");
    selectAll(desktop, "user name");
    desktop.click(login.geometry.bottomLeft() + QPoint(login.geometry.width() / 2, -20));
    pressShortcutAndAwaitNoText();

    EXPECT_THAT(sent(), ElementsAre("the second line"));
    EXPECT_TRUE(clipboardOwner.isRunning());
}

TEST_F(Selection, InAPasswordFieldIsNeverSent)
{
    TestProcess& clipboardOwner = ownSelection(desktop, "clipboard", "precious");
    openGtkLogin(desktop, "hunter2");
    desktop.press("ctrl+a");
    refuseThePasswordAndReadTheUserName();

    // Off the bus the field cannot be recognised, but it gives nothing away.
    openQtProgram(desktop, "password", "hunter2");
    desktop.press("ctrl+a");
    pressShortcutAndAwait(Phase::manualCopyHelp);
    program.openHUD();
    program.closeHUD();

    // GTK puts its mask into PRIMARY, whichever character that is.
    openGtkLogin(desktop, "hunter2", false, "x");
    selectAll(desktop, "xxxxxxx");
    pressShortcutAndAwaitNoText();

    EXPECT_THAT(sent(), ElementsAre("user name"));
    EXPECT_TRUE(clipboardOwner.isRunning());
}

TEST_F(Selection, OfAPasswordFieldThatHandsOutItsMaskIsRefusedWithoutTakingTheClipboard)
{
    // Tk puts the mask into PRIMARY, and onto the clipboard too when it is sent the copy keystroke.
    TestProcess& clipboardOwner = ownRichClipboard(desktop, "precious");
    const QByteArrayList before = richClipboard(desktop);
    // A click that widens the selection, and one on the field's own window, leave PRIMARY with the field and
    // set nothing new, so the mask there is older than the last press.
    const std::pair<QString, MaskSelection> selections[] = {
        {"*", MaskSelection::withKeys},
        {"x", MaskSelection::withKeys},
        {"\u2022", MaskSelection::withKeys},
        {"*", MaskSelection::byTripleClick},
        {"\u2022", MaskSelection::byTripleClick},
        {"*", MaskSelection::thenClickingTheLabel},
        {"\u2022", MaskSelection::thenClickingTheLabel},
    };
    for (const auto& [mask, selection] : selections) {
        constexpr const char* ways[] = {"with keys", "by a triple click", "then clicking the label"};
        SCOPED_TRACE(mask.toStdString() + ' ' + ways[int(selection)]);
        const XWindow login = openTkLogin(desktop, "hunter2hunter2", mask);
        selectMask(login, selection, mask.repeated(14));
        const qsizetype keysBefore = keysPressedIn(desktop, login).size();
        desktop.press("alt+d");
        EXPECT_EQ(awaitFailure(), Failure::protectedSource);
        // The shortcut's Alt, and no copy keystroke.
        EXPECT_THAT(keysPressedIn(desktop, login).mid(keysBefore), Each(Eq("Alt_L")));
        program.closeHUD();
    }
    // The owner never takes the clipboard back once it has lost it: it still owns it only if no one took it.
    EXPECT_EQ(desktop.x().selectionOwnerProcess("CLIPBOARD"), clipboardOwner.pid());

    // A field that keeps its selection out of PRIMARY is asked to copy, and the mask that it copies is
    // refused once the clipboard is put back.
    openTkLogin(desktop, "hunter2", "*", false);
    desktop.press("alt+d");
    EXPECT_EQ(awaitFailure(), Failure::protectedSource);
    EXPECT_THAT(sent(), IsEmpty());
    clipboardOwner.sendSignal(SIGKILL);
    EXPECT_EQ(richClipboard(desktop), before);
}

TEST_F(Selection, OfAMaskIsRefusedWithTheLinesEndOrBlanksAroundIt)
{
    const QStringList lines{"xxxxxxxx", "    ****************"};
    const XWindow terminal = desktop.open(
        "XTerm", "xterm", {"-e", "sh", "-c", R"(printf '%s\n%s\n' "$0" "$1"; exec cat)", lines[0], lines[1]});
    for (int row = 0; row < lines.size(); ++row) {
        selectLine(terminal, row, lines[row], /*withItsEnd=*/true);
        desktop.press("alt+d");
        EXPECT_EQ(awaitFailure(), Failure::protectedSource) << lines[row].toStdString();
        program.closeHUD();
    }

    // An editor on the accessibility bus hands out a line taken down to the next with its end.
    openGtkEditor(desktop, "--------\n" + sentence);
    desktop.press("ctrl+Home shift+Down");
    ASSERT_TRUE(waitUntil([&] { return paste(desktop, "UTF8_STRING", "primary") == "--------\n"; }));
    desktop.press("alt+d");
    EXPECT_EQ(awaitFailure(), Failure::protectedSource);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Selection, InAWebPasswordFieldIsNeverSent)
{
    TestProcess& clipboardOwner = ownSelection(desktop, "clipboard", "precious");
    openWebLogin(desktop, "hunter2", true);
    // Chromium puts a selected password into PRIMARY as it is.
    selectAll(desktop, "hunter2");
    refuseThePasswordAndReadTheUserName();
    // And again once the keyboard is back in it.
    desktop.press("shift+Tab");
    selectAll(desktop, "hunter2");
    desktop.press("alt+d");
    EXPECT_EQ(awaitFailure(), Failure::protectedSource);
    program.closeHUD();

    // Off the bus the field cannot be recognised, and its PRIMARY is not believed.
    openWebLogin(desktop, "hunter3", false);
    selectAll(desktop, "hunter3");
    pressShortcutAndAwait(Phase::manualCopyHelp);

    EXPECT_THAT(sent(), ElementsAre("user name"));
    EXPECT_TRUE(clipboardOwner.isRunning());
}

TEST_F(Selection, IsCopiedWithAltStillHeldAndTheClipboardIsPutBack)
{
    TestProcess& clipboardOwner = ownRichClipboard(desktop, "precious");
    const QByteArrayList before = richClipboard(desktop);
    openEditorThatLostPrimary("edit");

    desktop.xdotool({"keydown", "alt", "key", "--delay", "200", "d"});
    program.waitForPhase(Phase::result);
    EXPECT_FALSE(isAnyKeyDown());
    desktop.xdotool({"keyup", "alt"});

    EXPECT_THAT(sent(), ElementsAre(sentence));
    clipboardOwner.sendSignal(SIGKILL);
    EXPECT_EQ(richClipboard(desktop), before);
}

TEST_F(Selection, ThatAPasswordManagerMarksSecretCountsAsNone)
{
    ownSelection(desktop, "clipboard", "precious");
    openQtProgram(desktop, "vault", "hunter2");
    selectAll(desktop, "hunter2");

    desktop.press("alt+d");
    EXPECT_EQ(awaitFailure(), Failure::noSelection);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(paste(desktop), "precious");
}

TEST_F(Selection, ThatCannotBeReadIsCopiedByHand)
{
    ownSelection(desktop, "clipboard", "copied long ago");
    const XWindow vault = openQtProgram(desktop, "vault", "hunter2");
    pressShortcutAndAwait(Phase::manualCopyHelp);
    EXPECT_EQ(desktop.x().focusedWindow(), vault.id);

    // Neither an old clipboard nor a secret ends the help.
    desktop.press("alt+d ctrl+a ctrl+c");
    ASSERT_TRUE(waitUntil([&] { return paste(desktop) == "hunter2"; }));
    desktop.press("alt+d");
    for (int press = 0; press < 2; ++press) {
        const auto command = program.waitForEvent([](const DiagnosticEvent& event) {
            return event.kind == DiagnosticEvent::Kind::commandReceived;
        });
        EXPECT_EQ(command.phase, Phase::manualCopyHelp);
    }
    EXPECT_EQ(paste(desktop), "hunter2");

    ownSelection(desktop, "clipboard", sentence);
    pressShortcutAndAwait(Phase::result);
    EXPECT_THAT(sent(), ElementsAre(sentence));
}

TEST_F(Selection, OfAFrozenProgramEndsInTheHelpAndNothingIsLeftWaitingForIt)
{
    ownSelection(desktop, "clipboard", "precious");
    const XWindow editor = openGtkEditor(desktop, sentence);
    selectAll(desktop, sentence);
    kill(pid_t(editor.pid), SIGSTOP);

    pressShortcutAndAwait(Phase::manualCopyHelp);
    program.openHUD();
    EXPECT_THAT(sent(), IsEmpty());

    // By the time it hands out its selection again, it would have copied.
    kill(pid_t(editor.pid), SIGCONT);
    EXPECT_EQ(paste(desktop, "UTF8_STRING", "primary"), sentence.toUtf8());
    EXPECT_EQ(paste(desktop), "precious");
}

TEST_F(Selection, OfABusyProgramThatOwnsPrimaryIsNotAskedToCopy)
{
    // Tk answers no ping, but nothing of its selection either while it is busy.
    TestProcess& clipboardOwner = ownSelection(desktop, "clipboard", "precious");
    const XWindow login = openTkLogin(desktop, "hunter2", "*");
    selectMask(login, MaskSelection::withKeys, "*******");
    keepBusy(desktop, login);
    const qsizetype keysBefore = keysPressedIn(desktop, login).size();
    pressShortcutAndAwait(Phase::manualCopyHelp);

    wakeUp(desktop, login);
    // Keys arrive in order: once this one has, a copy keystroke would have too.
    desktop.press("End");
    ASSERT_TRUE(waitUntil([&] { return keysPressedIn(desktop, login).endsWith("End"); }));
    QStringList received = keysPressedIn(desktop, login).mid(keysBefore);
    received.removeLast();
    EXPECT_THAT(received, Each(Eq("Alt_L")));
    EXPECT_TRUE(clipboardOwner.isRunning()) << "xclip ends when it loses the clipboard";
}

TEST_F(Selection, ThatABusyProgramCopiesLateIsTakenOffTheClipboard)
{
    TestProcess& clipboardOwner = ownRichClipboard(desktop, "precious");
    const QByteArrayList before = richClipboard(desktop);
    // Nothing tells that it is busy before it is asked to copy, which it does only once it wakes.
    askBusyProgramToCopy(openTkEditor(desktop, sentence, /*isSelected=*/true));
    EXPECT_TRUE(
        waitUntil([&] { return desktop.x().selectionOwnerProcess("CLIPBOARD") == program.process().pid(); }));
    clipboardOwner.sendSignal(SIGKILL);
    EXPECT_EQ(richClipboard(desktop), before);
    program.openHUD();
    program.closeHUD();

    // What the user copies in it once it is awake, as the help asks, is the user's own.
    askBusyProgramToCopy(openTkEditor(desktop, otherSentence, /*isSelected=*/false));
    desktop.press("ctrl+slash ctrl+c");
    // Tk copies the line with its end.
    ASSERT_TRUE(waitUntil([&] { return paste(desktop) == otherSentence.toUtf8() + '\n'; }));
    pressShortcutAndAwait(Phase::result);
    EXPECT_THAT(sent(), ElementsAre(otherSentence));
    EXPECT_EQ(paste(desktop), otherSentence.toUtf8() + '\n');
}

TEST_F(Selection, ThatABusyProgramCopiesLateStaysOnlyWhereTheUserAskedItToCopy)
{
    const struct {
        const char* name;
        /// Pressed in the program while it is busy.
        const char* beforeTheShortcut;
        const char* whileTheHelpIsShown;
        bool isKept;
    } cases[] = {
        {"Ctrl+C waiting for it", "ctrl+c", nullptr, true},
        {"Esc meant for the help", nullptr, "Escape", false},
        {"closed, when it copies as it wakes and then quits", nullptr, "alt+F4", false},
    };
    for (const auto& [name, beforeTheShortcut, whileTheHelpIsShown, isKept] : cases) {
        SCOPED_TRACE(name);
        ownSelection(desktop, "clipboard", "precious");
        const XWindow editor = openTkEditor(desktop, otherSentence, /*isSelected=*/true);
        keepBusy(desktop, editor);
        if (beforeTheShortcut)
            desktop.press(beforeTheShortcut);
        pressShortcutAndAwait(Phase::manualCopyHelp);
        // It wakes a while later. A key that it handled just before its copy might have asked for it.
        if (whileTheHelpIsShown)
            desktop.xdotool({"key", whileTheHelpIsShown, "sleep", "0.5"});
        ClipboardOwners owners(desktop);
        wakeUp(desktop, editor);

        if (isKept) {
            ASSERT_TRUE(waitUntil([&] { return !owners.processes().isEmpty(); }));
            // What the user has is what the next capture puts back.
            openEditorThatLostPrimary("edit");
            pressShortcutAndAwait(Phase::result);
            EXPECT_EQ(paste(desktop), otherSentence.toUtf8());
        } else {
            EXPECT_TRUE(waitUntil([&] {
                const QList<qint64> processes = owners.processes();
                return processes.size() >= 2 && processes.last() == program.process().pid();
            }));
            EXPECT_EQ(paste(desktop), "precious");
        }
        program.openHUD();
        program.closeHUD();
    }
}

TEST_F(Selection, OfAProgramThatHoldsTheClipboardIsFoundByWhatItCopies)
{
    // Tk takes the clipboard only when it does not hold it, so its next copy changes nothing but the text.
    openTkEditor(desktop, sentence, /*isSelected=*/true);
    desktop.press("ctrl+c");
    ASSERT_TRUE(waitUntil([&] { return paste(desktop) == sentence.toUtf8(); }));
    desktop.press("End");
    desktop.type(" again");
    desktop.press("ctrl+slash");

    pressShortcutAndAwait(Phase::result);
    EXPECT_THAT(sent(), ElementsAre(sentence + " again"));
    EXPECT_EQ(paste(desktop), sentence.toUtf8());
}

TEST_F(Selection, ThroughAClipboardManagerThatTakesEachCopyOverIsTheProgramsAndLeavesTheClipboardBe)
{
    const qint64 manager = startClipboardManager(desktop, /*takesEachCopyOver=*/true).pid();
    ownSelection(desktop, "clipboard", "precious");
    const auto isPutBack = [&](ClipboardOwners& owners) {
        return waitUntil([&] {
            const QList<qint64> processes = owners.processes();
            return processes.contains(program.process().pid()) && processes.last() == manager &&
                   paste(desktop) == "precious";
        });
    };

    ClipboardOwners whileAwake(desktop);
    openTkEditor(desktop, sentence, /*isSelected=*/true);
    pressShortcutAndAwait(Phase::result);
    EXPECT_THAT(sent(), ElementsAre(sentence));
    EXPECT_TRUE(isPutBack(whileAwake));
    program.closeHUD();

    const XWindow busy = openTkEditor(desktop, otherSentence, /*isSelected=*/true);
    keepBusy(desktop, busy);
    pressShortcutAndAwait(Phase::manualCopyHelp);
    ClipboardOwners whenLate(desktop);
    wakeUp(desktop, busy);
    EXPECT_TRUE(isPutBack(whenLate));
}

TEST_F(Selection, IsNotCopiedOverAClipboardWhoseOwnerIsFrozen)
{
    TestProcess& clipboardOwner = ownSelection(desktop, "clipboard", "precious");
    openEditorThatLostPrimary("edit");
    clipboardOwner.sendSignal(SIGSTOP);

    pressShortcutAndAwait(Phase::manualCopyHelp);
    clipboardOwner.sendSignal(SIGCONT);
    EXPECT_EQ(paste(desktop), "precious");
}

} // namespace
} // namespace quillory
