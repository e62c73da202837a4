/*
 * Drives the hot key manager through settings, application switches, key presses and time, then
 * compares the keys held by a fake bridge with the manager's own status and its diagnostic log.
 * The log is the main evidence of order: takeActions() turns it into one string and empties it, so
 * a test can look at one phase at a time. Where the effect of a settings change is checked
 * directly, drainEvents() comes first to let the change arrive.
 */
#include "System/HotKeys/HotKeyManager.h"
#include "System/HotKeys/KeyCodeNames.h"
#include "System/HotKeys/WorkspaceApplicationMonitor.h"
#include "support/FakeSecureInputStatus.h"
#include "support/FakeWorkspace.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Error = HotKeyRegistrationError;
using enum TranslationMode;

constexpr KeyCombo altA{0, KeyModifiers::option}, altS{1, KeyModifiers::option},
    altD{2, KeyModifiers::option}, altF{3, KeyModifiers::option};

struct FakeBridge : CarbonHotKeyBridging {
    // The map lists its values by command, so expected lists read input, selection, screenshot,
    // whatever the order of registration.
    QMap<HotKeyCommandID, KeyCombo> held;
    // The one combination that counts as owned by another program; while empty it equals no
    // combination, and registration succeeds.
    std::optional<KeyCombo> taken;
    bool refusesHandler = false;
    Handler handler;

    bool isHandlerInstalled() const override { return bool(handler); }
    void registerHotKey(KeyCombo combo, HotKeyCommandID command) override
    {
        // Dropping the old combination first means that a refused one leaves the command with no
        // key at all.
        unregister(command);
        if (combo == taken)
            throw Error(Error::SystemConflict{});
        held[command] = combo;
    }
    void unregister(HotKeyCommandID command) override { held.remove(command); }
    void unregisterAll() override { held.clear(); }
    bool isRegistered(HotKeyCommandID command) const override { return held.contains(command); }
    std::optional<Error> testCanRegister(KeyCombo combo, std::optional<HotKeyCommandID>) override
    {
        return combo == taken ? std::optional<Error>(Error::SystemConflict{}) : std::nullopt;
    }
    void installHandler(Handler onHotKeyPressed) override
    {
        if (refusesHandler)
            throw Error(Error::InstallationFailed{7});
        handler = std::move(onHotKeyPressed);
    }
    void removeHandler() override { handler = nullptr; }
};

struct HotKeyManagerTest : testing::Test, SettingsFixture {
    HotKeyManagerTest()
    {
        manager.onCommand = [this](const AppCommand& command) { commands << command; };
    }
    QList<DiagnosticEvent> log() { return events(DiagnosticEvent::Kind::hotKey); }
    /// The actions recorded since the last call.
    QString takeActions()
    {
        QStringList actions;
        // Dereferences the action unchecked, so a hot key event recorded without one breaks the
        // precondition of this loop.
        for (const DiagnosticEvent& event : log())
            actions << rawValue(*event.hotKeyAction);
        settings.diagnostics().clear();
        return actions.join(' ');
    }

    // The status reported for an excluded application is expected to repeat the identifier in this
    // spelling, capitals included.
    const RunningApplication excluded{10, "COM.microsoft.vscode", "Code"};
    FakeBridge bridge;
    FakeWorkspace workspace;
    WorkspaceApplicationMonitor monitor{workspace};
    FakeSecureInputStatus secureInput;
    // Declared after the objects it works with, so it is destroyed before them. The 60 s are the
    // heartbeat period, which is why advancing the clock by 120 s yields two heartbeats.
    HotKeyManager manager{settings, bridge, monitor, 60s, secureInput, clock};
    QList<AppCommand> commands;
};

TEST_F(HotKeyManagerTest, AnExcludedApplicationTakesAwayTheShortcutsInScope)
{
    settings.exclusionScope = ExclusionScope::selectionOnly;
    manager.start();
    EXPECT_EQ(bridge.held.values(), (QList{altA, altD, altS}));

    workspace.bringToFront(excluded);
    // With this scope the selection shortcut alone gives up its key; input and screenshot keep
    // theirs.
    EXPECT_EQ(bridge.held.values(), (QList{altA, altS}));
    EXPECT_EQ(manager.status(selection),
              HotKeyStatus(HotKeyStatus::DisabledByExclusion{altD, "COM.microsoft.vscode"}));

    settings.exclusionScope = ExclusionScope::allShortcuts;
    drainEvents();
    EXPECT_TRUE(bridge.held.isEmpty());
    EXPECT_TRUE(log().last().hotKeySnapshot->frontmostExcluded);

    workspace.bringToFront(std::nullopt);
    EXPECT_EQ(bridge.held.size(), 3);
    // The two activations frame one refresh, which comes from the change of scope.
    EXPECT_EQ(takeActions(), "started applicationActivated refreshed applicationActivated");
}

TEST_F(HotKeyManagerTest, TheTerminalsOfTheDefaultListStandForEveryTerminalEmulator)
{
    struct Case {
        QList<ExcludedApp> exclusions;
        bool isTerminal;
        bool isExcluded;
    };
    const QList<ExcludedApp> defaults = ExcludedApp::defaults();
    // One terminal from the default list is enough to exclude an application flagged as a
    // terminal, even under another identifier, while entries 2 and 3 exclude none. The last row
    // matches by identifier regardless of case and needs no flag.
    const Case cases[] = {
        {defaults, true, true},
        {defaults, false, false},
        {{defaults[1]}, true, true},
        {{defaults[2], defaults[3]}, true, false},
        {{{"DEBIAN-xterm", "XTerm"}}, false, true},
    };
    manager.start();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.exclusions.size());
        settings.exclusions = row.exclusions;
        workspace.bringToFront(RunningApplication{20, "debian-xterm", "XTerm", 0, row.isTerminal});
        EXPECT_EQ(bridge.isRegistered(HotKeyCommandID::selection), !row.isExcluded);
        // Leaves no application in front, so that the next row activates the same one anew under
        // its own exclusions.
        workspace.bringToFront(std::nullopt);
    }
}

TEST_F(HotKeyManagerTest, OnlyAPressOfAShortcutInForceBecomesACommand)
{
    manager.start();
    // The copy stays callable even when the bridge's handler is cleared, so presses can still be
    // delivered after shutdown.
    const auto press = bridge.handler;
    manager.setBinding(std::nullopt, selection);
    // Discards what starting and unbinding recorded, so the list checked below begins with the
    // first press.
    takeActions();

    press(HotKeyCommandID::screenshot);
    press(HotKeyCommandID::selection);
    manager.pause();
    press(HotKeyCommandID::input);
    manager.shutdown();
    press(HotKeyCommandID::input);

    EXPECT_EQ(commands, QList<AppCommand>{AppCommand::Translate{screenshot}});
    EXPECT_EQ(takeActions(), "received dispatched received ignoredUnregistered paused received ignoredPaused "
                             "stopped received ignoredNotRunning");
}

TEST_F(HotKeyManagerTest, APauseFreesTheKeysAndDefersChanges)
{
    manager.start();
    manager.pause();
    const HotKeySnapshot paused = *log().last().hotKeySnapshot;
    // The manager still counts the shortcut as registered during a pause, while the bridge no
    // longer holds it; the snapshot keeps both views.
    EXPECT_EQ(paused.input, DiagnosticEvent::Registration::registered);
    EXPECT_FALSE(paused.bridgeInput);

    manager.setBinding(altF, input);
    drainEvents();
    EXPECT_TRUE(bridge.held.isEmpty());
    manager.resume();
    EXPECT_EQ(bridge.held.values(), (QList{altF, altD, altS}));
}

TEST_F(HotKeyManagerTest, ARefusedShortcutIsNotStoredAndFailsAlone)
{
    bridge.taken = altF;
    manager.start();
    // A command's present combination is no duplicate of itself, whereas altS already belongs to
    // the screenshot command.
    EXPECT_EQ(manager.validate(altA, input), std::nullopt);
    EXPECT_EQ(manager.validate(altS, input), Error(Error::DuplicateCombination{screenshot}));
    EXPECT_THROW(manager.setBinding(altF, input), Error);
    EXPECT_EQ(settings.hotKeys(), HotKeyBindings::defaults());

    // Writing to the settings goes round the check in setBinding(), so the refusal shows as a
    // failed status and the other two shortcuts still register.
    settings.hotKeys = HotKeyBindings{altF, altD, altS};
    drainEvents();
    EXPECT_EQ(manager.status(input), HotKeyStatus(HotKeyStatus::Failed{altF, Error::SystemConflict{}}));
    EXPECT_EQ(bridge.held.values(), (QList{altD, altS}));
    EXPECT_EQ(log().at(1).carbonStatus, -9878);
    EXPECT_EQ(takeActions(), "started registrationFailed refreshed");

    settings.hotKeys = HotKeyBindings{altA, altS, altS};
    drainEvents();
    EXPECT_EQ(manager.status(selection),
              HotKeyStatus(HotKeyStatus::Failed{altS, Error::DuplicateCombination{screenshot}}));
    // Two commands claiming altS both lose it: neither is preferred, and input alone stays
    // registered. No registrationFailed is logged for such a clash.
    EXPECT_EQ(bridge.held.values(), QList{altA});
    EXPECT_EQ(takeActions(), "refreshed");
}

TEST_F(HotKeyManagerTest, WithoutAHandlerOnlyTheHeartbeatRunsAndAfterShutdownNothingDoes)
{
    bridge.refusesHandler = true;
    manager.start();
    // The status carries -1 and no combination, while the code 7 thrown by the bridge goes to the
    // log.
    EXPECT_EQ(manager.status(input), HotKeyStatus(HotKeyStatus::Failed{{}, Error::InstallationFailed{-1}}));
    EXPECT_EQ(log().last().carbonStatus, 7);
    workspace.bringToFront(excluded);
    drainEvents();
    clock.advance(120s);
    manager.shutdown();
    EXPECT_EQ(takeActions(), "handlerFailed heartbeat heartbeat stopped");

    bridge.refusesHandler = false;
    manager.start();
    // Shutdown follows before an event turn, so this change must not cause a refresh when the
    // events are drained later.
    settings.exclusions = QList<ExcludedApp>();
    manager.shutdown();
    workspace.bringToFront(std::nullopt);
    drainEvents();
    clock.advance(120s);
    EXPECT_EQ(takeActions(), "started stopped");
    EXPECT_EQ(manager.status(input), HotKeyStatus());
}

TEST(KeyCodeNames, NameShortcutsAndMapEachPhysicalKeyBothWays)
{
    EXPECT_EQ(formattedDisplayString({2, {15}}), "⌃⌥⇧⌘ D");
    // The value 15 covers all four modifier symbols; bit 16 lies beyond them and adds nothing to
    // the text.
    EXPECT_EQ(formattedDisplayString({122, {16}}), "F1");
    EXPECT_EQ(formattedDisplayString({10, KeyModifiers::option}), "⌥ Key(10)");
    EXPECT_EQ(keyEquivalentCharacter(altA), "a");
    EXPECT_EQ(keyEquivalentCharacter({122, {}}), "");

    int named = 0;
    for (quint32 keyCode = 0; keyCode < 200; ++keyCode) {
        named += !KeyCodeNames::name(keyCode).startsWith("Key(");
        // Codes without a scan code are skipped; for the others, going to the scan code and back
        // must return the same key code.
        if (const auto scanCode = scanCodeOf(keyCode))
            EXPECT_EQ(keyCodeOf(*scanCode), keyCode);
    }
    EXPECT_EQ(named, 68);
    constexpr quint32 keyS = 39, leftAlt = 64, print = 107;
    EXPECT_EQ(keyComboOf(keyS, Qt::ControlModifier | Qt::MetaModifier),
              (KeyCombo{1, KeyModifiers::command | KeyModifiers::control}));
    // A modifier pressed by itself and the print key have scan codes but give no key code for a
    // shortcut.
    EXPECT_EQ(keyCodeOf(leftAlt), std::nullopt);
    EXPECT_EQ(keyCodeOf(print), std::nullopt);
}

} // namespace
} // namespace quillory
