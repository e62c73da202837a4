/*
 * Builds the general page from three groups of rows, most of them bound straight to observables in
 * the settings store. A change in such a row is written to the store with no further step here.
 * Launch at login is the exception: its state belongs to the login item service, which the row
 * asks for the switch, the hint and the link to the system settings.
 */
#include "Presentation/Settings/GeneralSettingsView.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Controls/SettingsToggle.h"

namespace quillory {

GeneralSettingsView::GeneralSettingsView(SettingsStore& settings, const LanguageStore& language,
                                         LoginItemService& loginItem)
    : SettingsPage(language)
{
    // Derives the hint's key from the title's: `settings.general.show_icon` takes its hint from
    // `settings.general.show_icon.hint`. A row without such a text has to call `toggleRow` itself
    // with an empty hint, as the one for automatic copying does.
    const auto hintedToggle = [this](const QString& key, Observable<bool>& isOn) {
        return m_text.toggleRow(key, m_text(key + ".hint"), isOn);
    };
    QWidget* interfaceLanguage = m_text.popupRow<UILanguage>(
        "settings.general.ui_language", m_text("settings.general.ui_language.hint"), settings.uiLanguage,
        {{UILanguage::system, m_text("settings.general.ui_language.system")},
         {UILanguage::russian, m_text("settings.general.ui_language.russian")},
         {UILanguage::english, m_text("settings.general.ui_language.english")}});
    QWidget* iconClick = m_text.popupRow<MenuBarClickAction>(
        "settings.general.icon_click", {}, settings.menuBarClickAction,
        {{MenuBarClickAction::showMenu, m_text("settings.general.icon_click.menu")},
         {MenuBarClickAction::openInput, m_text("settings.general.icon_click.input")}});
    QWidget* screen = m_text.popupRow<HUDScreenPlacement>(
        "settings.general.screen", {}, settings.hudScreen,
        {{HUDScreenPlacement::withCursor, m_text("settings.general.screen.cursor")},
         {HUDScreenPlacement::mainScreen, m_text("settings.general.screen.main")}});

    auto* application = new SettingsGroup(m_text("settings.general.group.app"),
                                          {interfaceLanguage, launchAtLoginRow(loginItem)});
    auto* menuBar =
        new SettingsGroup(m_text("settings.general.group.menu_bar"),
                          {hintedToggle("settings.general.show_icon", settings.showsMenuBarIcon), iconClick});
    auto* island = new SettingsGroup(
        m_text("settings.general.group.island"),
        {screen, hintedToggle("settings.general.close_on_click_outside", settings.closesOnClickOutside),
         m_text.toggleRow("settings.general.auto_copy", {}, settings.copiesTranslationAutomatically),
         hintedToggle("settings.general.auto_speak", settings.speaksSingleWords)});
    fillColumn(this, blockSpacing, {application, menuBar, island});
}

// The row's functions keep a reference to `loginItem`, so the service has to outlive the page.
QWidget* GeneralSettingsView::launchAtLoginRow(LoginItemService& loginItem)
{
    const SettingsText title = m_text("settings.general.launch_at_login");
    // The switch reads back what the service reports and not what was last clicked, so a change
    // the service did not carry out is not shown as made. Its identifier is the title's key, as in
    // the rows made by `SettingsTexts`.
    auto* toggle =
        identified("settings.general.launch_at_login",
                   new SettingsToggle(title, {[&loginItem] { return loginItem.isEnabled(); },
                                              [&loginItem](bool on) { loginItem.setEnabled(on); }}));
    // With no login item found there is nothing to switch, so the toggle is disabled, though it
    // still shows its state.
    enabledWhile([&loginItem] { return loginItem.status() != LoginItemStatus::notFound; }, toggle);

    auto* link = identified("settings.general.login.open",
                            new SettingsLink(m_text("settings.general.login.open"),
                                             [&loginItem] { loginItem.openSystemSettings(); }));
    // The link depends on the same hint key as the row's hint below, so the explanation and the
    // way to the system settings come and go together.
    shownWhile([&loginItem] { return loginItem.hintKey().has_value(); }, link);

    // No hint key becomes an empty one, which `varying` turns into an empty text without looking
    // it up.
    return new SettingsRow(title,
                           m_text.varying([&loginItem] { return loginItem.hintKey().value_or(QString()); }),
                           column(6, {row(0, {flexibleSpace, toggle}), link}));
}

} // namespace quillory
