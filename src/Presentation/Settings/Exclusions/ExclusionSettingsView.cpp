#include "Presentation/Settings/Exclusions/ExclusionSettingsView.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Controls/SettingsSlot.h"

#include <algorithm>

namespace quillory {

namespace {

auto sameAs(const ExcludedApp& application)
{
    return
        [identifier = application.bundleID](const ExcludedApp& other) { return other.matches(identifier); };
}

} // namespace

ExclusionSettingsView::ExclusionSettingsView(SettingsStore& settings, const LanguageStore& language,
                                             HotKeyManaging& hotKeyManager, ApplicationPickerService& picker)
    : SettingsPage(language)
    , m_settings(settings)
    , m_hotKeyManager(hotKeyManager)
{
    auto* list = new SettingsSlot([this] { return m_settings.exclusions(); },
                                  [this](const auto& applications) { return applicationRows(applications); });
    auto* addButton = new SettingsLink(m_text("settings.exclusions.add"), [this, &picker] {
        picker.pickApplication(this, [this](const ExcludedApp& application) { add(application); });
    });

    const auto setScope = [this](ExclusionScope scope) {
        m_settings.exclusionScope = scope;
        m_hotKeyManager.refresh();
    };
    QWidget* scope = m_text.popupRow<ExclusionScope>(
        "settings.exclusions.scope", {}, {[this] { return m_settings.exclusionScope(); }, setScope},
        {{ExclusionScope::allShortcuts, m_text("settings.exclusions.scope.all")},
         {ExclusionScope::selectionOnly, m_text("settings.exclusions.scope.selection")}});
    QWidget* fromMenu =
        m_text.toggleRow("settings.exclusions.from_menu", m_text("settings.exclusions.from_menu.hint"),
                         settings.addsExclusionFromMenu);

    fillColumn(
        this, blockSpacing,
        {new SettingsLabel(m_text("settings.exclusions.intro"), TextStyle::intro()),
         new SettingsGroup(m_text("settings.exclusions.group.apps"),
                           {list, padded(identified("settings.exclusions.add", addButton), {0, 4, 0, 0})}),
         new SettingsGroup(m_text("settings.exclusions.group.behavior"), {scope, fromMenu})});
}

QWidget* ExclusionSettingsView::applicationRows(const QList<ExcludedApp>& applications)
{
    const SettingsText removeTitle = m_text("settings.exclusions.remove");
    QList<QWidget*> rows;
    for (const ExcludedApp& application : applications) {
        auto* button = new SettingsButton(removeTitle, ButtonStyle::plain(),
                                          [this, application] { remove(application); });
        button->setSpokenTitle(
            [removeTitle, name = application.displayName] { return removeTitle() + ' ' + name; });
        rows.append(
            new SettingsRow(application.displayName, application.bundleID,
                            identified("settings.exclusions.remove." + application.bundleID, button)));
    }
    return column(0, rows);
}

void ExclusionSettingsView::add(const ExcludedApp& application)
{
    if (std::ranges::any_of(m_settings.exclusions(), sameAs(application)))
        return;
    m_settings.exclusions.update([&](QList<ExcludedApp>& list) { list.append(application); });
    m_hotKeyManager.refresh();
}

void ExclusionSettingsView::remove(const ExcludedApp& application)
{
    m_settings.exclusions.update([&](QList<ExcludedApp>& list) { list.removeIf(sameAs(application)); });
    m_hotKeyManager.refresh();
}

} // namespace quillory
