/*
 * Runs the tray icon's controller against fakes and reads the result from its menu, icon and
 * tooltip. State goes in through the settings, the workspace and the secure input status; requests
 * come out through callbacks that log a word each in `commands`. The menu has to be told it is
 * about to show before it is read, so the tests fetch it through `open` after each change. Polling
 * depends on a clock that moves only when a test advances it.
 */
#include "Presentation/MenuBar/StatusItemController.h"
#include "support/FakeHotKeyManager.h"
#include "support/FakeSecureInputStatus.h"
#include "support/FakeWorkspace.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

#include <QActionGroup>
#include <QScreen>

namespace quillory {
namespace {

using enum TranslationLanguage;

/// A line for each item: "-" before a disabled one, "*" before a checked one, its shortcut after it.
QStringList describe(const QMenu& menu)
{
    QStringList lines;
    for (const QAction* item : menu.actions()) {
        const QString marks = QString(item->isEnabled() ? "" : "-") + (item->isChecked() ? "*" : "");
        // Trimming drops the space left when there is no shortcut, and turns a separator into an
        // empty line.
        lines << (marks + item->text() + ' ' + item->shortcut().toString(QKeySequence::NativeText)).trimmed();
    }
    return lines;
}

/// The first item with this title, or a later one.
QAction& item(const QMenu& menu, const QString& title, int index = 0)
{
    // Titles must match exactly, without the marks that `describe` adds. The index counts matches,
    // not menu positions: with "English" in both language lists, 1 means the second list.
    QList<QAction*> items = menu.actions();
    items.removeIf([&](const QAction* candidate) { return candidate->text() != title; });
    if (index >= items.size())
        throw std::runtime_error("no item " + title.toStdString());
    return *items[index];
}

// The settings fixture is a base class, so its settings, language and clock exist before the
// controller that refers to them. The constructor starts the controller once all members are
// ready.
struct StatusItemTest : testing::Test, SettingsFixture {
    StatusItemTest() { controller.start(); }

    // Emits the signal Qt sends before a menu appears, so the menu can update without being put on
    // the screen.
    QMenu& open()
    {
        QMenu& menu = *controller.statusItem()->contextMenu();
        Q_EMIT menu.aboutToShow();
        return menu;
    }
    // Only the main menu gets the signal, so this relies on the submenus being filled along with
    // it.
    QMenu& open(const QString& submenu) { return *item(open(), submenu).menu(); }
    // Looks at one pixel near the upper right of the 22-pixel icon and needs its exact colour.
    // Moving or recolouring the dot means changing this line too.
    bool showsDot()
    {
        return controller.statusItem()->icon().pixmap(22).toImage().pixelColor(17, 6) == QColor(255, 59, 48);
    }

    FakeHotKeyManager hotKeys;
    FakeSecureInputStatus secureInput;
    FakeWorkspace workspace;
    Observable<bool> hasTray{true};
    QStringList commands;
    // Declared last, so it is destroyed before the fakes and the log it refers to. The selection
    // and screenshot callbacks read the source's name without a check, so a test must bring a
    // named application to the front before triggering them.
    StatusItemController controller{
        {.settings = settings,
         .language = language,
         .hotKeyManager = &hotKeys,
         .catalog = {.capabilities = {PlatformCapabilities::OnDeviceTranslation::direct}},
         .secureInput = secureInput,
         .workspace = workspace,
         .clock = clock,
         .hasTray = hasTray,
         .onInput = [this] { commands << "input"; },
         .onSelection = [this](const auto& source) { commands << "selection " + *source->localizedName; },
         .onScreenshot = [this](const auto& source) { commands << "screenshot " + *source->localizedName; },
         .onSettings = [this](auto section) { commands << (section ? rawValue(*section) : "settings"); },
         .onQuit = [this] { commands << "quit"; }}};
};

TEST_F(StatusItemTest, TheMenuShowsTheStateOfTheMoment)
{
    EXPECT_EQ(describe(open()),
              (QStringList{"-RU ⇄ EN  ·  Google", "", "Translate Text Alt+A", "Translate Selection Alt+D",
                           "Translate Screen Area Alt+S", "", "Languages", "Provider",
                           "-Disable Shortcuts in ...", "", "Settings… Ctrl+,", "Quit Quillory Ctrl+Q"}));

    // The first combination is shown as Super+Space. The second is set but appears without a
    // shortcut in the menu, just as the absent third does.
    settings.hotKeys = HotKeyBindings{KeyCombo{49, KeyModifiers::control},
                                      KeyCombo{122, KeyModifiers::option}, std::nullopt};
    settings.addsExclusionFromMenu = false;
    secureInput.active = true;
    // Qt treats "&" as a mnemonic mark and a tab as the start of the shortcut column. The menu
    // therefore has to double the one and replace the other with a space.
    secureInput.owner = "R&D\tVault";
    item(open("Provider"), "Apertium").trigger();
    EXPECT_EQ(describe(open()),
              (QStringList{"-RU ⇄ EN  ·  Apertium", "-A password field is active in R&&D Vault", "",
                           "Translate Text Super+Space", "Translate Selection", "Translate Screen Area", "",
                           "Languages", "Provider", "", "Settings… Ctrl+,", "Quit Quillory Ctrl+Q"}));
    // A provider that cannot be used yet stays in the list, disabled and with the reason in its
    // title.
    EXPECT_EQ(describe(open("Provider")),
              (QStringList{"Google Translate", "-DeepL (needs an API key)", "-OpenAI (needs an API key)",
                           "-Claude (needs an API key)", "-Ollama (needs setting up)", "*Apertium", "",
                           "Set Up Providers…"}));
}

TEST_F(StatusItemTest, CommandsCarryTheLastOtherApplication)
{
    workspace.bringToFront(RunningApplication{10, "editor", "Editor"});
    // The program itself comes to the front last, yet the commands must still carry Editor.
    workspace.bringToFront(FakeWorkspace::current());
    for (const char* title :
         {"Translate Text", "Translate Selection", "Translate Screen Area", "Settings…", "Quit Quillory"})
        item(open(), title).trigger();
    // This item asks for a particular section, which the log records as "translation". "Settings…"
    // names none and is logged as "settings".
    item(open("Provider"), "Set Up Providers…").trigger();
    EXPECT_EQ(commands, (QStringList{"input", "selection Editor", "screenshot Editor", "settings", "quit",
                                     "translation"}));
}

TEST_F(StatusItemTest, ChoosingLanguagesNeverMakesAnEqualPair)
{
    constexpr int mine = 0, second = 1;
    // Starts from Russian and English. Picking English as the first language would make the pair
    // equal, so the two swap; picking it again changes nothing. From English and German, picking
    // English as the second swaps them in the same way.
    const std::tuple<QString, int, std::pair<TranslationLanguage, TranslationLanguage>> steps[] = {
        {"English", mine, {english, russian}}, {"English", mine, {english, russian}},
        {"German", second, {english, german}}, {"English", second, {german, english}},
        {"French", mine, {french, english}},   {"Swap Languages", 0, {english, french}}};
    for (const auto& [title, list, pair] : steps) {
        item(open("Languages"), title, list).trigger();
        EXPECT_EQ(std::pair(settings.myLanguage(), settings.secondLanguage()), pair) << title.toStdString();
    }
    EXPECT_EQ(describe(open("Languages")).filter("*"), (QStringList{"*English", "*French"}));
}

TEST_F(StatusItemTest, TheLanguagesAreTwoGroupsOfRadioMarksInOneColumnThatScrolls)
{
    QMenu& languages = open("Languages");
    QList<QAction*> choices = languages.actions();
    choices.removeIf([](const QAction* item) { return !item->isCheckable(); });
    ASSERT_EQ(choices.size(), 50);
    // Each list needs a group of its own. In one shared exclusive group, choosing a second
    // language would clear the mark of the first.
    for (const QList<QAction*>& group : {choices.mid(0, 25), choices.mid(25)}) {
        EXPECT_TRUE(group[0]->actionGroup()->isExclusive());
        EXPECT_EQ(group[0]->actionGroup()->actions(), group);
        EXPECT_EQ(std::ranges::count_if(group, &QAction::isChecked), 1);
    }

    // Taller than the screen, where Qt would have added columns.
    languages.popup({0, 0});
    const QRect screen = languages.screen()->availableGeometry();
    EXPECT_LE(languages.height(), screen.height());
    // Collects the distinct left edges of the items, so a single value means a single column.
    QSet<int> columns;
    for (QAction* item : languages.actions())
        columns.insert(languages.actionGeometry(item).left());
    EXPECT_EQ(columns.size(), 1);
    // The menu fits the screen but its last item lies below it, which can only be reached by
    // scrolling.
    EXPECT_GT(languages.actionGeometry(choices.last()).bottom(), screen.height());
    languages.close();
}

TEST_F(StatusItemTest, ALanguageStartsItsItemWithACapitalInRussianToo)
{
    settings.uiLanguage = UILanguage::russian;
    EXPECT_EQ(describe(open("Языки")).filter("*"), (QStringList{"*Русский", "*Английский"}));
}

TEST_F(StatusItemTest, TheExclusionTogglesExceptForAPasswordManager)
{
    // The stored entry differs in case and name, yet it counts as the same application and is
    // removed. Adding it again writes the current identifier and name.
    settings.exclusions = QList<ExcludedApp>{{"EDITOR", "Old"}};
    workspace.bringToFront(RunningApplication{10, "editor", "Editor"});
    EXPECT_TRUE(describe(open()).contains("*Disable Shortcuts in Editor"));
    item(open(), "Disable Shortcuts in Editor").trigger();
    EXPECT_TRUE(settings.exclusions().isEmpty());
    item(open(), "Disable Shortcuts in Editor").trigger();
    EXPECT_EQ(settings.exclusions(), (QList<ExcludedApp>{{"editor", "Editor"}}));
    // Two toggles give two refreshes, so opening the menu causes none.
    EXPECT_EQ(hotKeys.calls, (QStringList{"refresh", "refresh"}));

    workspace.bringToFront(RunningApplication{11, "com.1password.1password", "1Password"});
    EXPECT_FALSE(item(open(), "Disable Shortcuts in 1Password").isEnabled());
}

TEST_F(StatusItemTest, InATerminalTheExclusionTogglesTheEntryOfEveryTerminal)
{
    workspace.bringToFront(RunningApplication{12, "debian-xterm", "XTerm", 0, true});
    const ExcludedApp own{"debian-xterm", "XTerm"};
    // Turning the terminals off from the defaults removes the first two entries. Turning them on
    // again appends only the shared entry at the end, so the list does not return to its old
    // order.
    const QList<ExcludedApp> others = ExcludedApp::defaults().sliced(2);
    const std::tuple<QList<ExcludedApp>, QString, QList<ExcludedApp>> toggles[] = {
        {ExcludedApp::defaults(), "*Disable Shortcuts in Terminals", others},
        {others, "Disable Shortcuts in Terminals", others + QList{ExcludedApp::terminals()}},
        {{own}, "*Disable Shortcuts in XTerm", {}},
        {{own, ExcludedApp::terminals()}, "*Disable Shortcuts in Terminals", {}}};
    for (const auto& [before, line, after] : toggles) {
        settings.exclusions = before;
        EXPECT_TRUE(describe(open()).contains(line)) << line.toStdString();
        item(open(), QString(line).remove('*')).trigger();
        EXPECT_EQ(settings.exclusions(), after) << line.toStdString();
    }

    settings.exclusions = ExcludedApp::defaults();
    settings.uiLanguage = UILanguage::russian;
    EXPECT_TRUE(describe(open()).contains("*Отключить сочетания в «Терминалы»"));
}

TEST_F(StatusItemTest, OnlyAPlainClickOpensTheInput)
{
    using enum MenuBarClickAction;
    const std::tuple<MenuBarClickAction, QSystemTrayIcon::ActivationReason, bool, bool> clicks[] = {
        {openInput, QSystemTrayIcon::Trigger, false, true},
        {openInput, QSystemTrayIcon::Context, false, false},
        {openInput, QSystemTrayIcon::Trigger, true, false},
        {showMenu, QSystemTrayIcon::Trigger, false, false}};
    for (const auto& [action, reason, isSecure, opensInput] : clicks) {
        settings.menuBarClickAction = action;
        secureInput.active = isSecure;
        Q_EMIT controller.statusItem()->activated(reason);
        // Empties the log while reading it, so each row sees only its own click.
        EXPECT_EQ(std::exchange(commands, {}).contains("input"), opensInput);
        // Each click does exactly one thing: when it does not open the input, the menu must be
        // visible, even where the setting asks for the input but a password field is active.
        EXPECT_EQ(controller.statusItem()->contextMenu()->isVisible(), !opensInput);
        // A menu left open would still count as visible in a later row.
        controller.statusItem()->contextMenu()->close();
    }
    EXPECT_EQ(StatusItemController::route(openInput, false, true, false),
              StatusItemController::Route::showMenu);
}

TEST_F(StatusItemTest, TheDotFollowsSecureInputAndTheItemItsSetting)
{
    settings.showsMenuBarIcon = false;
    EXPECT_EQ(controller.statusItem(), nullptr);
    settings.showsMenuBarIcon = true;
    drainEvents();
    // A status that cannot tell is asked each second, and one that can is not asked at all.
    for (const bool isFollowed : {false, true, false}) {
        secureInput.followed = isFollowed;
        for (const bool isSecure : {true, false}) {
            secureInput.active = isSecure;
            if (isFollowed)
                secureInput.announce();
            else
                clock.advance(1s);
            EXPECT_EQ(showsDot(), isSecure);
            EXPECT_EQ(controller.statusItem()->toolTip(),
                      isSecure ? "Quillory, a password field has the keyboard" : "Quillory");
        }
        // Changes the state without an announcement. Only a status that is being polled can
        // notice, so the dot appears exactly when `isFollowed` is false.
        secureInput.active = true;
        clock.advance(1s);
        EXPECT_EQ(showsDot(), !isFollowed);
        // The announcement clears the dot before the next round switches the way the status is
        // watched.
        secureInput.active = false;
        secureInput.announce();
    }

    // After stopping, neither the setting nor the clock may bring the icon back.
    controller.stop();
    settings.showsMenuBarIcon = false;
    settings.showsMenuBarIcon = true;
    clock.advance(1s);
    EXPECT_EQ(controller.statusItem(), nullptr);
}

} // namespace
} // namespace quillory
