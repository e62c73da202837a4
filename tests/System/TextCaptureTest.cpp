/*
 * Exercises capturing selected text through accessibility, through a simulated copy, and through
 * the composite that tries them in that order. Fakes stand in for the desktop and a manual clock
 * for time, so waits and late copies happen at exact moments. The clipboard tests follow one path:
 * save what the user has, ask the application to copy, wait for its text, then put the old content
 * back. Many of them go on after the capture has ended, because a copy that arrives late must be
 * undone too.
 */
#include "System/TextCapture/AXTextCaptureService.h"
#include "System/TextCapture/ClipboardFallbackService.h"
#include "System/TextCapture/CompositeTextCaptureService.h"
#include "System/TextCapture/MaskedPassword.h"
#include "support/FakePasteboard.h"
#include "support/FakePermissions.h"
#include "support/FakeTextCapture.h"
#include "support/FakeWorkspace.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using enum TextCaptureError;

const RunningApplication editor{100, "org.example.Editor", "Editor"};
const RunningApplication browser{200, "org.example.Browser", "Browser"};
const RunningApplication passwordManager{300, "com.1password.1password", "Passwords"};

struct FakeAccessibility final : AccessibilityBridging {
    bool isSecure = false;
    bool isTrusted = true;
    std::optional<AXError> focusError;
    std::optional<AXError> textError;
    AXRole focusedRole = AXRole::other;
    QString text = " selected \n";
    int textReads = 0;

    bool isSecureInputEnabled() override { return isSecure; }
    bool isProcessTrusted() override { return isTrusted; }
    Task<AXElement> focusedElement(qint64 processIdentifier, Duration, std::stop_token) override
    {
        if (focusError)
            throw AXError(*focusError);
        co_return AXElement{processIdentifier};
    }
    Task<AXRole> role(AXElement, std::stop_token) override { co_return AXRole(focusedRole); }
    Task<QString> selectedText(AXElement, std::stop_token) override
    {
        // Counted before a possible failure, so a read that fails still counts as an attempt.
        ++textReads;
        if (textError)
            throw AXError(*textError);
        co_return QString(text);
    }
};

struct AccessibilityRig {
    FakeWorkspace workspace;
    FakePermissions permissions;
    FakeAccessibility bridge;
    AXTextCaptureService service{permissions, bridge, workspace};
    // The application handed to the capture; rows of the refusal test replace or empty it.
    std::optional<RunningApplication> source = editor;
};

TEST(MaskedPassword, IsARunOfACharacterDrawnForHiddenTextWhateverSurroundsIt)
{
    // How long a run must be depends on the character: one asterisk is enough, while x and the
    // middle dot need four, so "xxx" is text and "xxxx" a mask.
    const struct {
        QString text;
        bool isMask;
    } cases[] = {
        {"*", true},
        {"\u2022\u2022", true},
        {"\u25CF\u25CF\u25CF", true},
        {"xxxx", true},
        {"\u00B7\u00B7\u00B7\u00B7", true},
        // As a terminal's line or an editor's hands it out, with its end or the blanks before it.
        {"xxxxxxxx\n", true},
        {"    ****************", true},
        {"--------\n", true},
        {"\t\u2022\u2022\u2022\r\n", true},
        // Short runs of what programs pick for a mask are text.
        {"x", false},
        {"xxx\n", false},
        {"--", false},
        {"\u00B7\u00B7\u00B7", false},
        {"...", false},
        // Letters repeated are words, in any script.
        {"aaaa", false},
        {"\u54C8\u54C8\u54C8\u54C8", false},
        {"\u314B\u314B\u314B\u314B", false},
        // Not one character repeated.
        {"xxxx yyyy", false},
        {"* * * *", false},
        {"*\u2022*\u2022", false},
        {"****a", false},
        // Nothing at all is no selection, not a protected one.
        {"", false},
        {" \n", false},
    };
    for (const auto& [text, isMask] : cases)
        EXPECT_EQ(isMaskedPassword(text), isMask) << text.toStdString();
}

TEST(AXTextCapture, ReadsTheProvidedApplicationWhileItRunsElseTheFrontmost)
{
    AccessibilityRig rig;
    rig.workspace.frontmost = browser;
    // The application passed in wins over the frontmost one, and accessibility returns the text
    // with its blanks and line end untouched.
    EXPECT_EQ(await(rig.service.captureSelection(editor, {})),
              (CapturedText{" selected \n", CaptureMethod::accessibility, editor.bundleIdentifier}));

    rig.workspace.terminated << editor.processIdentifier;
    // Three reasons to fall back to the frontmost application: the one given has terminated, it is
    // this program itself, or there is none.
    for (const auto& provided :
         std::vector<std::optional<RunningApplication>>{editor, FakeWorkspace::current(), {}})
        EXPECT_EQ(await(rig.service.captureSelection(provided, {})).sourceBundleIdentifier,
                  browser.bundleIdentifier);
}

TEST(AXTextCapture, RefusesWithoutReadingWhatMustNotBeRead)
{
    using Rig = AccessibilityRig;
    // The rows are plain function pointers, so their lambdas capture nothing and change the rig
    // they are given. A row without a last number expects zero reads, which proves that the
    // refusal came before the text was touched.
    const struct {
        const char* name;
        void (*arrange)(Rig&);
        TextCaptureError error;
        int textReads = 0;
    } cases[] = {
        {"no application", [](Rig& rig) { rig.source.reset(); }, noSelection},
        {"only ourselves", [](Rig& rig) { rig.workspace.frontmost = rig.source = FakeWorkspace::current(); },
         noSelection},
        {"password manager", [](Rig& rig) { rig.source = passwordManager; }, protectedSource},
        {"denied", [](Rig& rig) { rig.permissions.accessibility = PermissionStatus::denied; },
         permissionDenied},
        {"no longer trusted", [](Rig& rig) { rig.bridge.isTrusted = false; }, permissionDenied},
        {"secure input", [](Rig& rig) { rig.bridge.isSecure = true; }, protectedSource},
        {"password field", [](Rig& rig) { rig.bridge.focusedRole = AXRole::secureTextField; },
         protectedSource},
        {"bus gone", [](Rig& rig) { rig.bridge.focusError = AXError::apiDisabled; }, permissionDenied},
        {"no focus", [](Rig& rig) { rig.bridge.focusError = AXError::cannotComplete; }, manualCopyRequired},
        {"no text", [](Rig& rig) { rig.bridge.textError = AXError::cannotComplete; }, manualCopyRequired, 1},
        {"blank", [](Rig& rig) { rig.bridge.text = " \n"; }, manualCopyRequired, 1},
    };
    for (const auto& [name, arrange, error, textReads] : cases) {
        SCOPED_TRACE(name);
        // A new rig for each row keeps one row's refusal from hiding the next one's.
        Rig rig;
        arrange(rig);
        EXPECT_EQ(errorOf<TextCaptureError>(rig.service.captureSelection(rig.source, {})), error);
        EXPECT_EQ(rig.bridge.textReads, textReads);
    }
}

TEST(CompositeTextCapture, TriesTheClipboardOnlyWhenACopyIsRequired)
{
    // Walks through all errors, so a newly added one is covered and must end the capture unless it
    // is manualCopyRequired.
    for (const TextCaptureError error : allCases<TextCaptureError>()) {
        SCOPED_TRACE(error);
        FakeTextCapture accessibility;
        FakeTextCapture clipboard;
        CompositeTextCaptureService service(accessibility, clipboard);
        const Outcome capture(service.captureSelection(editor, {}));
        accessibility.fail(error);
        drainEvents();

        // Stops the test on a mismatch, since front() below needs a call to be there.
        ASSERT_EQ(clipboard.calls.size(), error == manualCopyRequired ? 1 : 0);
        if (error == manualCopyRequired) {
            EXPECT_EQ(clipboard.calls.front().application, editor);
            clipboard.succeed("copied");
            EXPECT_EQ(capture.get().text, "copied");
        } else {
            EXPECT_EQ(capture.error<TextCaptureError>(), error);
        }
    }
}

struct FakeEventPosting final : EventPostingBridging {
    bool isSecure = false;
    bool isGranted = true;
    CopyPosting answer = CopyPosting::posted;
    QList<qint64> posted;

    bool isSecureInputEnabled() override { return isSecure; }
    bool isPostEventAccessGranted() override { return isGranted; }
    Task<CopyPosting> postCommandC(RunningApplication target, std::stop_token) override
    {
        // Records a target only if the keystroke counts as posted, so an empty list means that no
        // application was asked to copy.
        if (answer == CopyPosting::posted)
            posted << target.processIdentifier;
        co_return CopyPosting(answer);
    }
};

/// Processes other than the application that is asked to copy.
constexpr qint64 elsewhere = 4242;
constexpr qint64 clipboardManager = 4343;

struct ClipboardRig {
    FakeWorkspace workspace;
    FakePasteboard pasteboard;
    FakeEventPosting posting;
    ManualClock clock;
    // Optional so that a test can destroy the service in the middle of a wait or afterwards. The
    // 500 ms are the time it gives an application to copy.
    std::optional<ClipboardFallbackService> service{std::in_place, pasteboard, posting,
                                                    workspace,     clock,      500ms};
    RunningApplication source = editor;

    ClipboardRig()
    {
        pasteboard.clock = &clock;
        // Makes the user's copy change number 1; a later count of 1 therefore shows that nothing
        // has written to the clipboard since.
        pasteboard.copy("the user's", elsewhere);
    }

    Outcome<CapturedText> capture(std::stop_token stop = {})
    {
        Outcome outcome(service->captureSelection(source, std::move(stop)));
        // Lets the capture run until it waits for a copy, waits for its turn or ends, so a test
        // can copy or move the clock right after this call.
        drainEvents();
        return outcome;
    }

    /// A capture whose application copies nothing within the wait, as a busy one does.
    void captureInVain()
    {
        const auto outcome = capture();
        // Spends exactly the service's whole wait.
        clock.advance(500ms);
        EXPECT_EQ(outcome.error<TextCaptureError>(), manualCopyRequired);
    }
};

struct ClipboardFallback : testing::Test, ClipboardRig {};

TEST_F(ClipboardFallback, WaitsForUsableTextThenRestores)
{
    const auto outcome = capture();
    // A copy without text does not end the wait, as the application may still deliver the text.
    pasteboard.copy(std::nullopt, editor.processIdentifier);
    clock.advance(490ms);
    pasteboard.copy("  copied\n", editor.processIdentifier);
    // Reaches 490 + 10 = 500 ms, so text that arrives shortly before the limit is still taken.
    clock.advance(10ms);

    // Unlike accessibility, this way trims the text: "  copied\n" becomes "copied".
    EXPECT_EQ(outcome.get(), (CapturedText{"copied", CaptureMethod::clipboard, editor.bundleIdentifier}));
    EXPECT_EQ(pasteboard.text, "the user's");
}

TEST_F(ClipboardFallback, GivesUpAfterItsBudget)
{
    const auto silent = capture();
    clock.advance(499ms);
    EXPECT_FALSE(silent.isDone());
    clock.advance(1ms);
    EXPECT_EQ(silent.error<TextCaptureError>(), manualCopyRequired);
    // With no copy made there is nothing to put back, and the clipboard must not be rewritten.
    EXPECT_EQ(pasteboard.changeCount(), 1);

    // Here the application did answer, but with nothing usable. That makes the error noSelection
    // instead of manualCopyRequired, and the user's text has to be restored.
    for (const std::optional<QString>& copied : {std::optional<QString>(), std::optional<QString>(" \n")}) {
        const auto outcome = capture();
        pasteboard.copy(copied, editor.processIdentifier);
        clock.advance(500ms);
        EXPECT_EQ(outcome.error<TextCaptureError>(), noSelection);
        EXPECT_EQ(pasteboard.text, "the user's");
    }
}

TEST_F(ClipboardFallback, RefusesAPasswordFieldsMaskAndRestores)
{
    // Tk copies the mask of a field shown with show='*', whatever character that is.
    for (const QString mask : {"**************", "xxxxxxx", "\u2022\u2022\u2022\u2022"}) {
        const auto outcome = capture();
        pasteboard.copy(mask + "\n", editor.processIdentifier);
        // Ten milliseconds are enough: a mask ends the capture at once instead of using up the
        // wait for better text.
        clock.advance(10ms);
        EXPECT_EQ(outcome.error<TextCaptureError>(), protectedSource) << mask.toStdString();
        EXPECT_EQ(pasteboard.text, "the user's");
    }
    // A word with a letter repeated is still a word.
    for (const QString word : {"xxx", "\u54C8\u54C8\u54C8\u54C8"}) {
        const auto outcome = capture();
        pasteboard.copy(word + "\n", editor.processIdentifier);
        clock.advance(10ms);
        // The line end added by the copy is gone, and three x or four repeated letters of another
        // script pass as words.
        EXPECT_EQ(outcome.get().text, word);
    }
}

TEST(CompositeTextCapture, EndsAtAMaskThatAccessibilityReadsWithoutACopy)
{
    for (const QString mask : {"*", "xxxxxxxx\n", "    ****************"}) {
        SCOPED_TRACE(mask.toStdString());
        AccessibilityRig accessibility;
        ClipboardRig clipboard;
        accessibility.bridge.text = mask;
        CompositeTextCaptureService service(accessibility.service, *clipboard.service);
        // The accessibility service answers protectedSource, which is not the error that leads on
        // to the clipboard. The empty list of postings and the unchanged count confirm that the
        // second service did nothing.
        const Outcome capture(service.captureSelection(editor, {}));
        drainEvents();

        EXPECT_EQ(capture.error<TextCaptureError>(), protectedSource);
        EXPECT_TRUE(clipboard.posting.posted.isEmpty());
        EXPECT_EQ(clipboard.pasteboard.changeCount(), 1);
    }
}

TEST_F(ClipboardFallback, DistrustsTextThatWasReplacedWhileItWasRead)
{
    const auto outcome = capture();
    pasteboard.copy("first");
    pasteboard.onRead = [this] {
        // Replaces the text in the middle of its first read. The condition makes this happen once:
        // when "second" is read, the hook leaves it alone.
        if (pasteboard.text == "first")
            pasteboard.copy("second");
    };
    // Leaves time for another read after the first result has been discarded.
    clock.advance(20ms);
    EXPECT_EQ(outcome.get().text, "second");
    EXPECT_EQ(pasteboard.text, "the user's");
}

TEST(ClipboardFallbackRefusal, PostsNothingAndLeavesTheClipboardAlone)
{
    using Rig = ClipboardRig;
    // An application is not asked to copy if the clipboard cannot be saved first, because its
    // content could not be put back afterwards. A terminal gives noSelection, so the user is not
    // told to copy by hand.
    const struct {
        const char* name;
        void (*arrange)(Rig&);
        TextCaptureError error;
    } cases[] = {
        {"password manager", [](Rig& rig) { rig.source = passwordManager; }, protectedSource},
        {"secure input", [](Rig& rig) { rig.posting.isSecure = true; }, protectedSource},
        {"not allowed", [](Rig& rig) { rig.posting.isGranted = false; }, manualCopyRequired},
        {"cannot post", [](Rig& rig) { rig.posting.answer = CopyPosting::notPosted; }, manualCopyRequired},
        {"terminal", [](Rig& rig) { rig.posting.answer = CopyPosting::notForATerminal; }, noSelection},
        {"cannot be saved", [](Rig& rig) { rig.pasteboard.canBeSaved = false; }, manualCopyRequired},
    };
    for (const auto& [name, arrange, error] : cases) {
        SCOPED_TRACE(name);
        Rig rig;
        arrange(rig);
        // The clock is not advanced, so these refusals must come at once and not after the wait.
        EXPECT_EQ(rig.capture().error<TextCaptureError>(), error);
        EXPECT_TRUE(rig.posting.posted.isEmpty());
        EXPECT_EQ(rig.pasteboard.changeCount(), 1);
    }
}

TEST_F(ClipboardFallback, RestoresAfterACopyThatArrivesOnceItIsCancelled)
{
    std::stop_source cancellation;
    const auto outcome = capture(cancellation.get_token());
    cancellation.request_stop();
    // The caller gets its cancellation without delay, although the request to copy is already out
    // and may still be answered.
    EXPECT_TRUE(outcome.error<CancellationError>());

    clock.advance(100ms);
    pasteboard.copy("late");
    // The service goes on watching after the cancellation and replaces the late copy with the
    // user's text.
    clock.advance(10ms);
    EXPECT_EQ(pasteboard.text, "the user's");
}

TEST_F(ClipboardFallback, ReadsOnlyTheApplicationsCopyAndKeepsWhatAnotherMakesMeanwhile)
{
    const auto outcome = capture();
    clock.advance(200ms);
    // Written by another process, so it is not mistaken for the answer; the wait goes on to its
    // end at 200 + 300 = 500 ms.
    pasteboard.copy("a password", elsewhere);
    clock.advance(300ms);
    EXPECT_EQ(outcome.error<TextCaptureError>(), manualCopyRequired);

    clock.advance(2s);
    pasteboard.copy("late", editor.processIdentifier);
    clock.advance(10ms);
    // The late copy is undone, but back to the newest content made elsewhere and not to what was
    // there when the capture began.
    EXPECT_EQ(pasteboard.text, "a password");
}

TEST_F(ClipboardFallback, FindsACopyIntoAClipboardThatTheApplicationHoldsByItsText)
{
    // Makes the application the clipboard's holder before the capture begins.
    pasteboard.copy("copied there long ago", editor.processIdentifier);
    const auto outcome = capture();
    clock.advance(100ms);
    // It claims the clipboard only when it does not hold it.
    pasteboard.text = "selected there now";
    // The text was set without a call to copy(), as by a holder that need not claim the clipboard
    // again, so the service has the changed text to go by.
    clock.advance(20ms);

    EXPECT_EQ(outcome.get().text, "selected there now");
    // What the application itself had copied earlier counts as the content to restore.
    EXPECT_EQ(pasteboard.text, "copied there long ago");
}

TEST(ClipboardFallbackLateCopy, IsUndoneUnlessTheUserHasOrAskedForIt)
{
    using Rig = ClipboardRig;
    const auto nothing = [](Rig&) {};
    const auto copyLate = [](Rig& rig, qint64 program) { rig.pasteboard.copy("late", program); };
    // `held` is what the clipboard contains at the end. It is "late" where the late copy has to
    // stay: the user asked for it, it came too long after the capture, the service is gone, or
    // there is nothing suitable to go back to.
    const struct {
        const char* name;
        void (*meanwhile)(Rig&);
        void (*lateCopy)(Rig&, qint64 program);
        QString held;
    } cases[] = {
        {"undone", nothing, copyLate, "the user's"},
        {"back to a copy made elsewhere since", [](Rig& rig) { rig.pasteboard.copy("newer", elsewhere); },
         copyLate, "newer"},
        {"never back over a newer copy that is still being read",
         [](Rig& rig) {
             // Saving the newer copy takes 5 s, but the late one comes after 1 s. Going back to
             // the older text would present outdated content as current, so the late copy stays.
             rig.pasteboard.snapshotDuration = 5s;
             rig.pasteboard.copy("newer", elsewhere);
         },
         copyLate, "late"},
        {"not where the user asked for it", nothing,
         [](Rig& rig, qint64 program) { rig.pasteboard.copy("late", program, /*isAskedForByUser=*/true); },
         "late"},
        {"undone where a clipboard manager takes it over", nothing,
         [](Rig& rig, qint64 program) {
             rig.pasteboard.copy("late", program);
             // The same text taken over at once by another process is still the application's
             // copy, so it is undone as well.
             rig.pasteboard.copy("late", clipboardManager);
         },
         "the user's"},
        {"not where its text is copied elsewhere later", nothing,
         [](Rig& rig, qint64 program) {
             rig.pasteboard.copy("late", program);
             // By now the first copy has been undone; the same text copied a second later is a
             // copy in its own right and stays.
             rig.clock.advance(1s);
             rig.pasteboard.copy("late", elsewhere);
         },
         "late"},
        {"undone after a capture in another application",
         [](Rig& rig) {
             rig.source = browser;
             rig.captureInVain();
         },
         copyLate, "the user's"},
        {"not after a minute", [](Rig& rig) { rig.clock.advance(60s); }, copyLate, "late"},
        {"not once the service is gone", [](Rig& rig) { rig.service.reset(); }, copyLate, "late"},
    };
    for (const auto& [name, meanwhile, lateCopy, held] : cases) {
        SCOPED_TRACE(name);
        Rig rig;
        // Read before `meanwhile` runs, since that may switch the rig to another application; the
        // late copy has to come from the one asked first.
        const qint64 program = rig.source.processIdentifier;
        rig.captureInVain();
        meanwhile(rig);
        // In the row that waits a minute this brings the late copy to 61 s after the capture, too
        // late to be undone.
        rig.clock.advance(1s);
        lateCopy(rig, program);
        rig.clock.advance(10ms);
        EXPECT_EQ(rig.pasteboard.text, held);
    }
}

TEST_F(ClipboardFallback, CapturesTakeTurnsInOrderOfArrival)
{
    std::stop_source cancellation;
    std::vector<Outcome<CapturedText>> outcomes;
    // Four captures start while no copy arrives, so the first keeps its turn and the others queue
    // behind it. The second gets a token of its own to be cancelled while it waits.
    for (const qint64 process : {1001, 1002, 1003, 1004}) {
        source.processIdentifier = process;
        outcomes.push_back(capture(process == 1002 ? cancellation.get_token() : std::stop_token()));
    }
    cancellation.request_stop();
    // Starting several captures must post a single request, or their copies could not be told
    // apart.
    EXPECT_THAT(posting.posted, testing::ElementsAre(1001));

    pasteboard.copy("first");
    clock.advance(10ms);
    EXPECT_EQ(outcomes[0].get().text, "first");
    drainEvents();
    // The finished capture hands its turn to 1003; 1002 was cancelled in the queue and is passed
    // over without a posting.
    EXPECT_THAT(posting.posted, testing::ElementsAre(1001, 1003));

    // Destroying the service ends the capture in progress and the one still queued with a
    // cancellation, so no caller is left waiting.
    service.reset();
    for (const auto& outcome : {outcomes[1], outcomes[2], outcomes[3]})
        EXPECT_TRUE(outcome.error<CancellationError>());
}

} // namespace
} // namespace quillory
