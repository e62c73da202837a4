/*
 * Fills the tray's menu from the settings, the provider catalogue and the last external
 * application. rebuild() throws the old items away and adds new ones, so titles, marks and enabled
 * states are those of the moment it ran, while the actions work on the settings when they are
 * triggered. Items are made by addItem(), which escapes the title and connects the action;
 * addChoice() adds a mark on top of that. The services are held by reference and must outlive the
 * menu.
 */
#include "Presentation/MenuBar/StatusMenu.h"

#include "Platform/PlatformWording.h"
#include "System/HotKeys/KeyCodeNames.h"
#include "System/TextCapture/ProtectedApplications.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QProxyStyle>
#include <QTranslator>
#include <algorithm>

namespace quillory {

namespace {

/// Qt writes the Super key as "Meta", which no keyboard here is labelled with.
class SuperKeyName final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // The base class calls a translator that has loaded no file empty, though this one does
    // translate.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const bool isMeta = qstrcmp(context, "QShortcut") == 0 && qstrcmp(source, "Meta") == 0;
        // A null string sends Qt on to the next translator and, in the end, to the source text.
        return isMeta ? PlatformWording::keys(symbolString(KeyModifiers::control)) : QString();
    }
};

/// An item without an action is disabled.
QAction* addItem(QMenu& menu, QString title, std::function<void()> action = {},
                 const QKeySequence& shortcut = {})
{
    // A menu reads "&" and tabs, and a title may hold another program's name.
    QAction* item = menu.addAction(title.replace('&', "&&").replace('\t', ' ').replace('\n', ' '));
    item->setEnabled(bool(action));
    item->setShortcut(shortcut);
    // Some platforms leave shortcuts out of context menus, and a tray's menu is one.
    item->setShortcutVisibleInContextMenu(true);
    // The item is sender and context at once, so the connection and the action it holds go when
    // the item is deleted.
    if (action)
        QObject::connect(item, &QAction::triggered, item, std::move(action));
    return item;
}

/// Without a group the item is a check mark; in an exclusive group, one of the group's radio marks.
void addChoice(QMenu& menu, const QString& title, bool isChecked, std::function<void()> action,
               QActionGroup* group = nullptr)
{
    QAction* item = addItem(menu, title, std::move(action));
    item->setCheckable(true);
    // This emits toggled() but not triggered(), so marking an item does not run its action.
    item->setChecked(isChecked);
    if (group)
        group->addAction(item);
}

/// Qt's styles break a menu taller than the screen into columns, and a column after the first has no heading
/// of its own. This one scrolls instead.
class ScrollingMenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_Menu_Scrollable ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Parses the key's written name as a sequence, just to get its Qt::Key, and adds the modifiers
// from the combo. Without a combo, or for a key without a character, the result is empty and the
// item shows no shortcut.
QKeySequence keyEquivalent(const std::optional<KeyCombo>& combo)
{
    if (!combo || keyEquivalentCharacter(*combo).isEmpty())
        return {};
    const Qt::Key key = QKeySequence(PlatformWording::keys(KeyCodeNames::name(combo->keyCode)))[0].key();
    return QKeyCombination(menuModifierFlags(combo->modifiers), key);
}

// The application must have a bundle identifier, which is read here without a check. The predicate
// keeps a reference to the application, so use it up while that is alive.
auto covering(const RunningApplication& application)
{
    return [&application](const ExcludedApp& excluded) {
        return excluded.covers(*application.bundleIdentifier, application.isTerminal);
    };
}

} // namespace

StatusMenu::StatusMenu(const StatusItemServices& services) : m_services(services)
{
    // The menu owns the translator, and Qt uninstalls a translator when it is destroyed. Until
    // then it serves shortcut texts in the whole program, not just in this menu.
    QCoreApplication::installTranslator(new SuperKeyName(this));
}

void StatusMenu::rebuild(bool secureInputActive, const std::optional<RunningApplication>& lastExternalApp)
{
    clear();
    // clear() deletes the actions that this menu owns, but a submenu is a child widget with an
    // action of its own. Without this line, old submenus would pile up with every rebuild.
    qDeleteAll(findChildren<QMenu*>(Qt::FindDirectChildrenOnly));

    const SettingsStore& settings = m_services.settings;
    // Without an action this is a plain heading. The arg() with three values fills the markers in
    // one pass, so a "%1" inside a name is left as it is.
    addItem(*this,
            QString("%1 ⇄ %2  ·  %3")
                .arg(rawValue(settings.myLanguage()).toUpper(), rawValue(settings.secondLanguage()).toUpper(),
                     PlatformWording::engines(shortDisplayName(settings.provider()))));
    if (secureInputActive) {
        const auto owner = m_services.secureInput.ownerName();
        addItem(*this, owner ? m_services.language.string("menu.secure_input.owner", *owner)
                             : text("menu.secure_input.unknown_owner"));
    }
    addSeparator();
    addTranslateItems(lastExternalApp);
    addSeparator();
    addLanguagesSubmenu();
    addProviderSubmenu();
    if (settings.addsExclusionFromMenu())
        addExclusionItem(lastExternalApp);
    addSeparator();
    addItem(
        *this, text("menu.item.settings"), [this] { m_services.onSettings(std::nullopt); },
        Qt::CTRL | Qt::Key_Comma);
    addItem(*this, text("menu.item.quit"), m_services.onQuit, Qt::CTRL | Qt::Key_Q);
}

void StatusMenu::addTranslateItems(const std::optional<RunningApplication>& application)
{
    const HotKeyBindings& bindings = m_services.settings.hotKeys();
    addItem(*this, text("menu.item.input_translate"), m_services.onInput, keyEquivalent(bindings.input));
    // bind_front copies the application, so the command gets the one known at this rebuild even if
    // another comes to the front before the click.
    addItem(*this, text("menu.item.selection_translate"),
            std::bind_front(m_services.onSelection, application), keyEquivalent(bindings.selection));
    addItem(*this, text("menu.item.screenshot_translate"),
            std::bind_front(m_services.onScreenshot, application), keyEquivalent(bindings.screenshot));
}

void StatusMenu::addLanguagesSubmenu()
{
    SettingsStore& settings = m_services.settings;
    QMenu& menu = *addMenu(text("menu.item.languages"));
    // The menu owns its style, so the style outlives it.
    auto* style = new ScrollingMenuStyle;
    style->setParent(&menu);
    menu.setStyle(style);
    // Both sides are read when the item is triggered, so the swap starts from the pair as it is
    // then.
    const auto swap = [&settings] {
        settings.setLanguagePair(settings.secondLanguage(), settings.myLanguage());
    };
    addItem(menu, text("menu.item.languages.swap"), swap, Qt::CTRL | Qt::Key_L);
    addLanguageChoices(menu, "settings.translation.my_language", settings.myLanguage,
                       settings.secondLanguage);
    addLanguageChoices(menu, "settings.translation.second_language", settings.secondLanguage,
                       settings.myLanguage);
}

void StatusMenu::addLanguageChoices(QMenu& menu, const QString& headingKey, Side& side, Side& otherSide)
{
    menu.addSeparator();
    addItem(menu, text(headingKey));
    SettingsStore& settings = m_services.settings;
    // Each side has a group of its own, exclusive by default, so that each keeps its own radio
    // mark. The submenu owns it, and both go at the next rebuild.
    auto* group = new QActionGroup(&menu);
    for (const TranslationLanguage language : allCases<TranslationLanguage>()) {
        // The action outlives this call. Its references lead to the store and its two sides, which
        // stay; the language is a loop variable and has to be copied.
        addChoice(
            menu, m_services.language.languageName(codeOf(language)), language == side(),
            [&, language] {
                // Choosing the other side's language swaps the pair.
                const TranslationLanguage other = language == otherSide() ? side() : otherSide();
                // My language is the first argument, so the address of the side decides the order.
                // With English as mine and German as second, choosing German as mine makes `other`
                // English and sets German, English; choosing French keeps German as `other` and
                // sets French, German.
                if (&side == &settings.myLanguage)
                    settings.setLanguagePair(language, other);
                else
                    settings.setLanguagePair(other, language);
            },
            group);
    }
}

void StatusMenu::addProviderSubmenu()
{
    QMenu& menu = *addMenu(text("menu.item.provider"));
    for (const ProviderID provider : m_services.catalog.capabilities.supportedProviders()) {
        const QString name = PlatformWording::engines(displayName(provider));
        const bool isSelected = provider == m_services.settings.provider();
        // A provider that is not available stays in the list, disabled and with a hint, and keeps
        // its mark if it is the selected one. These marks have no group, so triggering one does
        // not clear the others; the next rebuild sets them all from the settings.
        if (m_services.catalog.isAvailable(provider)) {
            addChoice(menu, name, isSelected,
                      [this, provider] { m_services.catalog.select(provider, m_services.settings); });
        } else {
            const QString hint = text(provider == ProviderID::ollama ? "menu.item.provider.ollama_setup"
                                                                     : "menu.item.provider.no_key");
            addChoice(menu, QString("%1 (%2)").arg(name, hint), isSelected, {});
        }
    }
    menu.addSeparator();
    addItem(menu, text("menu.item.provider.configure"),
            [this] { m_services.onSettings(SettingsSection::translation); });
}

void StatusMenu::addExclusionItem(const std::optional<RunningApplication>& application)
{
    const auto title = [this](const QString& name) {
        return m_services.language.string("menu.item.exclude_app", name);
    };
    // Exclusions are matched by bundle identifier, so without one there is nothing to toggle, and
    // a disabled item holds the place.
    if (!application || !application->bundleIdentifier) {
        addItem(*this, title("..."));
        return;
    }
    // Stays empty for a protected application, whose item then shows its mark but is disabled.
    // Otherwise the lambda takes a copy of the application, since the parameter may refer to
    // something that changes before the click.
    std::function<void()> toggle;
    if (!isProtectedBundleID(application->bundleIdentifier))
        toggle = [this, application] { toggleExclusion(*application); };
    const QList<ExcludedApp>& exclusions = m_services.settings.exclusions();
    const bool isExcluded = std::ranges::any_of(exclusions, covering(*application));
    // In a terminal the item toggles the entry of every terminal, and so names it; only a terminal that an
    // entry of its own alone covers keeps its name.
    const bool namesTerminals =
        application->isTerminal &&
        (!isExcluded || std::ranges::any_of(exclusions, &ExcludedApp::standsForTerminals));
    addChoice(*this,
              title(namesTerminals ? text("settings.exclusions.terminals") : *application->displayName()),
              isExcluded, toggle);
}

void StatusMenu::toggleExclusion(const RunningApplication& application)
{
    // In a terminal that no entry covers, the first toggle adds the entry for all terminals. The
    // next one removes that entry together with any other that covers this terminal, so it can
    // take away more than was added.
    m_services.settings.exclusions.update([&](QList<ExcludedApp>& exclusions) {
        // Every entry that covers it, or the shortcuts would stay off in it.
        if (std::ranges::any_of(exclusions, covering(application)))
            exclusions.removeIf(covering(application));
        else if (application.isTerminal)
            exclusions.append(ExcludedApp::terminals());
        else
            exclusions.append({*application.bundleIdentifier, *application.displayName()});
    });
    // The refresh follows the update of the list. The manager is optional and null by default.
    if (m_services.hotKeyManager)
        m_services.hotKeyManager->refresh();
}

} // namespace quillory
