/*
 * Operates the settings window as a user would, by mouse, keyboard and accessibility actions, and
 * checks both what it shows and what it writes to the settings. Controls are found by identifier
 * at each use, because a page is rebuilt when its section is opened. The fixture's system services
 * can be changed while the window is open or closed, which shows when it reads them again. For
 * exclusions, the recorded hot key calls tell whether a change took effect at once and whether an
 * edit without effect stayed silent.
 */
#include "Presentation/Settings/Controls/FocusRing.h"
#include "Presentation/Settings/Controls/StatusDot.h"
#include "Support/Files.h"
#include "support/SettingsWindowFixture.h"
#include "support/Testing.h"

#include <QAccessible>
#include <QTemporaryDir>

namespace quillory {
namespace {

using testing::ElementsAre;

struct SettingsWindow : testing::Test, SettingsWindowFixture {
    // Returns the first visible focus ring, or null when there is none, as after a mouse click.
    QWidget* focusRing() const
    {
        for (QWidget* widget : window().findChildren<QWidget*>()) {
            if (dynamic_cast<FocusRing*>(widget) && widget->isVisible())
                return widget;
        }
        return nullptr;
    }
};

TEST_F(SettingsWindow, KeepsItsSectionAcrossClosingAndRereadsTheSystemWhenShown)
{
    // No section means the one shown last, which for a new window is General.
    show(std::nullopt);
    EXPECT_EQ(nameOf("settings.page.title"), "General");
    click("settings.section.shortcuts");
    const QWidget* page = &control("settings.page.title");
    // Clicking the current section must keep the page: the title is still the same object, so
    // nothing on it was rebuilt.
    click("settings.section.shortcuts");
    EXPECT_EQ(&control("settings.page.title"), page);
    EXPECT_FALSE(window().findChild<QWidget*>("settings.general.auto_copy"))
        << "only one page exists at a time";

    controller->close();
    loginItemBridge.current = LoginItemStatus::enabled;
    // Reset just before showing, so only the checks caused by reopening are counted.
    permissions.accessibilityChecks = 0;
    show(std::nullopt);
    EXPECT_EQ(nameOf("settings.page.title"), "Shortcuts");
    EXPECT_TRUE(loginItem.isEnabled());
    EXPECT_EQ(permissions.accessibilityChecks, 2) << "once for showing, once for getting the keyboard";
}

TEST_F(SettingsWindow, GeneralPageEditsEachPreference)
{
    show(SettingsSection::general);
    // Holds references to the settings themselves, so reading one after the press sees the new
    // value.
    const std::pair<const char*, Observable<bool>&> switches[] = {
        {"settings.general.show_icon", settings.showsMenuBarIcon},
        {"settings.general.close_on_click_outside", settings.closesOnClickOutside},
        {"settings.general.auto_copy", settings.copiesTranslationAutomatically},
        {"settings.general.auto_speak", settings.speaksSingleWords}};
    for (const auto& [identifier, preference] : switches) {
        SCOPED_TRACE(identifier);
        const bool before = preference();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control(identifier));
        // Presses through the accessibility interface, and the checked state it reports must
        // follow the setting.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(preference(), !before);
        EXPECT_EQ(bool(accessible->state().checked), !before);
    }

    // Entries are chosen by their visible text, so the language has to change last: after it the
    // English wording is gone.
    choose("settings.general.icon_click", "Opens the text field");
    choose("settings.general.screen", "The primary screen");
    choose("settings.general.ui_language", "Русский");
    EXPECT_EQ(settings.menuBarClickAction(), MenuBarClickAction::openInput);
    EXPECT_EQ(settings.hudScreen(), HUDScreenPlacement::mainScreen);
    EXPECT_EQ(window().windowTitle(), "Настройки Quillory");
    EXPECT_EQ(valueOf("settings.general.screen"), "На основном экране");
}

TEST_F(SettingsWindow, LaunchAtLoginShowsTheRealStateAndWhatWentWrong)
{
    show(SettingsSection::general);
    EXPECT_FALSE(shows("settings.general.login.open"));

    // The system refuses the change, so the switch must stay off instead of showing what was asked
    // for, and an error appears.
    loginItemBridge.refuses = true;
    click("settings.general.launch_at_login");
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(&control("settings.general.launch_at_login"))->state().checked);
    EXPECT_TRUE(showsText(language.string("settings.general.login.enable_error")));
    click("settings.general.login.open");
    EXPECT_EQ(loginItemBridge.settingsOpened, 1);

    // With no login item to be found, there is nothing to switch, and the control is disabled.
    loginItemBridge.current = LoginItemStatus::notFound;
    loginItem.refresh();
    EXPECT_FALSE(control("settings.general.launch_at_login").isEnabled());
}

TEST_F(SettingsWindow, PermissionsFollowTheSystem)
{
    permissions.screenRecording = PermissionStatus::denied;
    show(SettingsSection::permissions);
    // The same dot is used before and after the permission changes, so it has to update in place.
    const auto& dot = dynamic_cast<StatusDot&>(control("settings.section.permissions.status"));
    EXPECT_EQ(dot.ink(), Ink::orange);
    EXPECT_FALSE(shows("permissions.open.ax"));
    click("permissions.open.screen");
    EXPECT_THAT(permissions.openedSettings, ElementsAre(SystemPermission::screenRecording));

    // Granted while the page is open: colour, button and name follow without showing the window
    // again.
    permissions.screenRecording = PermissionStatus::granted;
    EXPECT_EQ(dot.ink(), Ink::green);
    EXPECT_FALSE(shows("permissions.open.screen"));
    EXPECT_EQ(nameOf("settings.permissions.screen.status"), "Screen capture: Available");
}

TEST_F(SettingsWindow, TabFollowsReadingOrderWithARingThatAClickRemoves)
{
    show(SettingsSection::translation);
    click("settings.provider.deepl");
    EXPECT_FALSE(focusRing());

    // From the opened provider, Tab enters its key field before moving to the next row.
    QStringList visited;
    for (int step = 0; step < 2; ++step) {
        press(Qt::Key_Tab);
        visited << focusedIdentifier();
    }
    EXPECT_THAT(visited, ElementsAre("settings.provider.deepl.key", "settings.provider.openai"));

    // The editor above closes, and the row moves up under its ring.
    press(Qt::Key_Space);
    const QWidget& row = control("settings.provider.openai");
    ASSERT_TRUE(focusRing());
    // Both centres are converted to window coordinates, as the ring and the row may have different
    // parents.
    EXPECT_EQ(focusRing()->mapTo(&window(), focusRing()->rect().center()),
              row.mapTo(&window(), row.rect().center()));

    click("settings.provider.google");
    EXPECT_FALSE(focusRing());
}

TEST_F(SettingsWindow, APopupWorksFromTheKeyboard)
{
    show(SettingsSection::translation);
    control("settings.translation.second_language").setFocus();
    // Opens the list, moves one entry down and leaves with Escape, which must keep the old choice.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape})
        press(key);
    EXPECT_EQ(settings.secondLanguage(), TranslationLanguage::english);

    // Opens the list, jumps to Spanish by its letter, goes one further and accepts. Only this last
    // key changes the setting.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_S, Qt::Key_Down, Qt::Key_Return})
        press(key);
    EXPECT_EQ(settings.secondLanguage(), TranslationLanguage::italian) << "the entry after Spanish";
    EXPECT_EQ(focusedIdentifier(), "settings.translation.second_language");
}

TEST_F(SettingsWindow, AnAlertKeepsTheKeyboardAndTheMouseAndGoesWithItsPage)
{
    settings.speaksSingleWords = true;
    show(SettingsSection::about);
    click("about.action.reset_all");
    // The alert covers the whole window, so this click must not change the section.
    click("settings.section.general");
    EXPECT_EQ(nameOf("settings.page.title"), "About");
    // Three steps go past the cancel and confirm buttons, so the focus has to come round within
    // the alert.
    for (int step = 0; step < 3; ++step) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(focusedIdentifier().startsWith("settings.alert.")) << step;
    }
    press(Qt::Key_Escape);
    EXPECT_EQ(focusedIdentifier(), "about.action.reset_all");

    // The first Return presses the focused reset button and opens the alert again. The second
    // answers it without confirming.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_FALSE(shows("settings.alert"));
    EXPECT_TRUE(settings.speaksSingleWords()) << "Return alone must not destroy anything";

    click("about.action.reset_all");
    // Changing the section from code is possible despite the alert and takes the alert away with
    // the page.
    show(SettingsSection::general);
    EXPECT_FALSE(shows("settings.alert"));
    click("settings.section.about");
    click("about.action.reset_all");
    click("settings.alert.confirm");
    EXPECT_FALSE(settings.speaksSingleWords());
}

TEST_F(SettingsWindow, ExclusionsIgnoreLetterCaseAndTakeEffectAtOnce)
{
    const QTemporaryDir folder;
    applications.folder = folder.path();
    // Creates an empty file and picks it in the file dialog. Without an application for its path,
    // the file is one that can't be recognised as a program.
    const auto add = [&](const QString& file, const std::optional<ExcludedApp>& application) {
        ASSERT_TRUE(writePrivateFile(folder.filePath(file), {}));
        if (application)
            applications.byPath[folder.filePath(file)] = *application;
        click("settings.exclusions.add");
        click("settings.exclusions.picker.file");
        chooseFile(file);
    };
    // The same program is stored in two spellings, so a removal must find both.
    settings.exclusions = {{"Steam", "Steam"}, {"xterm", "XTerm"}, {"STEAM", "Steam"}};
    show(SettingsSection::exclusions);

    add("steam.desktop", ExcludedApp{"steam", "Steam"});
    add("broken.desktop", std::nullopt);
    // One program was already excluded in other letters and the other file wasn't recognised, so
    // nothing changed and the hot keys were left alone.
    EXPECT_THAT(hotKeys.calls, testing::IsEmpty());
    add("gimp.desktop", ExcludedApp{"gimp", "GIMP"});
    EXPECT_EQ(nameOf("settings.exclusions.remove.gimp"), "Remove GIMP");
    // Removes "STEAM" along with "Steam", leaving only the two other programs.
    click("settings.exclusions.remove.Steam");
    EXPECT_EQ(settings.exclusions(), (QList<ExcludedApp>{{"xterm", "XTerm"}, {"gimp", "GIMP"}}));

    show(std::nullopt);
    choose("settings.exclusions.scope", "Only the selection shortcut");
    click("settings.exclusions.from_menu");
    EXPECT_EQ(settings.exclusionScope(), ExclusionScope::selectionOnly);
    EXPECT_FALSE(settings.addsExclusionFromMenu());
    // One refresh each for adding GIMP, removing Steam and changing the scope. The switch for the
    // menu causes none.
    EXPECT_THAT(hotKeys.calls, ElementsAre("refresh", "refresh", "refresh"));
}

TEST_F(SettingsWindow, ThePickerFindsAnInstalledProgramByNameFromTheKeyboard)
{
    applications.listed = {{{"debian-uxterm", "UXTerm"}, "mini.xterm", true},
                           {{"org.xfce.mousepad", "Mousepad"}, "org.xfce.mousepad"},
                           {{"debian-xterm", "XTerm"}, "mini.xterm", true}};
    settings.exclusions = QList<ExcludedApp>{{"debian-xterm", "XTerm"}};
    show(SettingsSection::exclusions);
    click("settings.exclusions.add");
    EXPECT_EQ(focusedIdentifier(), "settings.exclusions.picker.search");
    EXPECT_EQ(nameOf("settings.exclusions.picker.app.org.xfce.mousepad"), "Mousepad");
    EXPECT_FALSE(control("settings.exclusions.remove.debian-xterm").isEnabled()) << "covered by the sheet";

    // Found in the middle of a name as well: both UXTerm and XTerm remain, and Mousepad goes.
    type("xt");
    EXPECT_FALSE(shows("settings.exclusions.picker.app.org.xfce.mousepad"));
    // The first Down leaves the search field for UXTerm, the second reaches XTerm.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedIdentifier(), "settings.exclusions.picker.app.debian-xterm");
    press(Qt::Key_Return);
    EXPECT_FALSE(shows("settings.exclusions.picker"));
    EXPECT_EQ(settings.exclusions(), (QList<ExcludedApp>{{"debian-xterm", "XTerm"}})) << "already there";

    click("settings.exclusions.add");
    type("nothing like it");
    EXPECT_TRUE(showsText(language.string("settings.exclusions.picker.none")));
    // With no match, Return must leave the sheet open. Escape closes it and returns the focus to
    // the button that opened it.
    press(Qt::Key_Return);
    EXPECT_TRUE(shows("settings.exclusions.picker")) << "Return with nothing to choose";
    press(Qt::Key_Escape);
    EXPECT_FALSE(shows("settings.exclusions.picker"));
    EXPECT_EQ(focusedIdentifier(), "settings.exclusions.add");

    click("settings.exclusions.add");
    // Letter case doesn't matter, and Return in the search field takes the match without an arrow
    // key.
    type("MOUSE");
    press(Qt::Key_Return);
    EXPECT_EQ(settings.exclusions().last(), (ExcludedApp{"org.xfce.mousepad", "Mousepad"}));
    EXPECT_EQ(settings.exclusions().size(), 2);
    // Choosing the program that was already excluded caused no refresh, so this one comes from
    // adding Mousepad.
    EXPECT_THAT(hotKeys.calls, ElementsAre("refresh"));
}

TEST_F(SettingsWindow, TheDefaultTerminalsShowAsOneRowOfTheTerminalsHere)
{
    applications.listed = {{{"debian-uxterm", "UXTerm"}, "mini.xterm", true},
                           {{"debian-xterm", "XTerm"}, "mini.xterm", true}};
    // The default list begins with two terminals that aren't installed here. They share one row,
    // which names the installed ones instead.
    settings.exclusions = ExcludedApp::defaults();
    show(SettingsSection::exclusions);
    EXPECT_TRUE(showsText("Terminals"));
    EXPECT_TRUE(showsText("UXTerm, XTerm"));
    EXPECT_FALSE(shows("settings.exclusions.remove.com.googlecode.iterm2"));
    EXPECT_EQ(nameOf("settings.exclusions.remove.com.apple.Terminal"), "Remove Terminals");

    click("settings.exclusions.remove.com.apple.Terminal");
    // Removing that row drops both entries behind it and keeps the rest of the defaults in order.
    EXPECT_EQ(settings.exclusions(), ExcludedApp::defaults().sliced(2));
}

} // namespace
} // namespace quillory
