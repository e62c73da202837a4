/*
 * Drives the shortcuts page through simulated clicks and key presses, then compares what the rows
 * show with what the settings hold. Clicking a recorder pauses the global hot keys, and a
 * recording that ends has to resume them, so the fake's paused state and call log tell whether one
 * is still running. The fixture's constructor opens the page, so a test can click at once.
 */
#include "support/SettingsWindowFixture.h"
#include "support/Testing.h"

namespace quillory {
namespace {

constexpr auto recorder = "settings.shortcuts.recorder.input";
constexpr auto error = "settings.shortcuts.error.input";
constexpr quint32 scanCodeOfT = 28;
constexpr quint32 scanCodeOfCtrl = 37;

struct ShortcutsPage : testing::Test, SettingsWindowFixture {
    ShortcutsPage() { show(SettingsSection::shortcuts); }
};

TEST_F(ShortcutsPage, OneKeyPressDecidesARecording)
{
    // `goesOn` marks the presses that decide nothing: a bare letter, Tab, or a modifier alone
    // leaves the prompt up. Escape cancels even with Alt held, so the row shows the default Alt+A
    // again, while Backspace and Delete clear the shortcut.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        const char* shown;
        bool goesOn = false;
    } presses[] = {
        {Qt::Key_T, Qt::ControlModifier | Qt::AltModifier, scanCodeOfT, "Ctrl+Alt+T"},
        {Qt::Key_T, Qt::ShiftModifier, scanCodeOfT, "Shift+T"},
        {Qt::Key_T, {}, scanCodeOfT, "Press a shortcut…", true},
        {Qt::Key_Tab, {}, 23, "Press a shortcut…", true},
        {Qt::Key_Control, Qt::ControlModifier, scanCodeOfCtrl, "Press a shortcut…", true},
        {Qt::Key_Escape, Qt::AltModifier, 9, "Alt+A"},
        {Qt::Key_Backspace, {}, 22, "Not set"},
        {Qt::Key_Delete, Qt::ControlModifier, 119, "Not set"},
    };
    for (const auto& one : presses) {
        SCOPED_TRACE(one.key);
        // Earlier rows have stored or cleared a shortcut, and the Escape row can only show Alt+A
        // if the defaults are back.
        settings.resetHotKeys();
        click(recorder);
        ASSERT_TRUE(hotKeys.isPaused());
        press(one.key, one.modifiers, one.scanCode);
        EXPECT_EQ(valueOf(recorder), one.shown);
        EXPECT_EQ(focusedIdentifier(), recorder);
        ASSERT_EQ(hotKeys.isPaused(), one.goesOn);
        // The recording is still running here, so this click ends it and the next round's click
        // starts a new one.
        if (one.goesOn)
            click(recorder);
    }
}

TEST_F(ShortcutsPage, ARefusalStaysUnderItsRowUntilThatRowRecordsAgain)
{
    const std::pair<HotKeyRegistrationError, QString> refusals[] = {
        {HotKeyRegistrationError::DuplicateCombination{TranslationMode::screenshot},
         "This shortcut is already used for “Translate a screen area”."},
        {HotKeyRegistrationError::SystemConflict{}, language.string("settings.shortcuts.unavailable")}};
    for (const auto& [refusal, message] : refusals) {
        hotKeys.refusal = refusal;
        click(recorder);
        // In the second round this proves that recording again removes the message the first round
        // left.
        EXPECT_FALSE(shows(error));
        press(Qt::Key_T, Qt::AltModifier, scanCodeOfT);
        EXPECT_FALSE(hotKeys.isPaused());
        EXPECT_EQ(settings.hotKeys(), HotKeyBindings::defaults());

        // Recording in another row must neither clear this row's message nor show one of its own.
        click("settings.shortcuts.recorder.selection");
        EXPECT_EQ(nameOf(error), message);
        EXPECT_FALSE(shows("settings.shortcuts.error.selection"));
    }
}

TEST_F(ShortcutsPage, NoWayOutOfARecordingLeavesTheHotKeysPaused)
{
    QWidget otherWindow;
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"another page", [&] { click("settings.section.about"); }},
        {"closing", [&] { controller->close(); }},
        {"another window",
         [&] {
             otherWindow.show();
             otherWindow.activateWindow();
             ASSERT_TRUE(waitUntil([&] { return otherWindow.isActiveWindow(); }));
         }},
        {"the reset link", [&] { click("settings.shortcuts.reset"); }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        show(SettingsSection::shortcuts);
        hotKeys.calls.clear();
        click(recorder);
        leave();
        // The exact match also fails on a second resume, not just on a missing one.
        EXPECT_THAT(hotKeys.calls, testing::ElementsAre("pause", "resume"));
    }
}

TEST_F(ShortcutsPage, ResetRestoresTheShortcutsAlone)
{
    // Cancelling the alert must leave these empty bindings as they are, and confirming it must not
    // touch the speech setting.
    settings.hotKeys = HotKeyBindings{};
    settings.speaksSingleWords = true;
    click("settings.shortcuts.reset");
    click("settings.alert.cancel");
    EXPECT_EQ(valueOf(recorder), "Not set");
    click("settings.shortcuts.reset");
    click("settings.alert.confirm");
    EXPECT_EQ(valueOf(recorder), "Alt+A");
    EXPECT_TRUE(settings.speaksSingleWords());
}

} // namespace
} // namespace quillory
