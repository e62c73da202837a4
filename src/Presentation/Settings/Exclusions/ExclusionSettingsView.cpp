/*
 * Shows the excluded applications as rows with a remove button, and edits when exclusions apply.
 * The rows come from a slot that reads the exclusions out of the store, so `add` and `remove`
 * change the stored list and touch no widgets themselves. A change to the list or the scope is
 * followed by a refresh of the hot keys, which has to come after the store has the new value.
 * Entries that `sameAs` finds equal are treated as one when rows are made, added or removed.
 */
#include "Presentation/Settings/Exclusions/ExclusionSettingsView.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Controls/SettingsSlot.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/Exclusions/ApplicationIcon.h"

#include <algorithm>

namespace quillory {

namespace {

/// The two default terminals stand for the same programs, and so are shown and removed as one.
auto sameAs(const ExcludedApp& application)
{
    // The predicate holds its own copy, so it does not depend on how long the caller's reference
    // lives. Two entries with different bundle IDs still match if both stand for the terminals.
    return [application](const ExcludedApp& other) {
        return other.matches(application.bundleID) ||
               (application.standsForTerminals() && other.standsForTerminals());
    };
}

} // namespace

ExclusionSettingsView::ExclusionSettingsView(SettingsStore& settings, const LanguageStore& language,
                                             HotKeyManaging& hotKeyManager, ApplicationPickerService& picker,
                                             const ApplicationCatalog& installed)
    : SettingsPage(language)
    , m_settings(settings)
    , m_hotKeyManager(hotKeyManager)
    , m_installed(installed)
{
    auto* list = new SettingsSlot([this] { return m_settings.exclusions(); },
                                  [this](const auto& applications) { return applicationRows(applications); });
    // The link keeps a reference to `picker`, which therefore has to outlive this page.
    auto* addButton = new SettingsLink(m_text("settings.exclusions.add"), [this, &picker] {
        picker.pickApplication(this, [this](const ExcludedApp& application) { add(application); });
    });

    // The scope is not bound to its observable directly, because the hot keys must be refreshed
    // once the new value is stored.
    const auto setScope = [this](ExclusionScope scope) {
        m_settings.exclusionScope = scope;
        m_hotKeyManager.refresh();
    };
    QWidget* scope = m_text.popupRow<ExclusionScope>(
        "settings.exclusions.scope", {}, {[this] { return m_settings.exclusionScope(); }, setScope},
        {{ExclusionScope::allShortcuts, m_text("settings.exclusions.scope.all")},
         {ExclusionScope::selectionOnly, m_text("settings.exclusions.scope.selection")}});
    // Bound straight to the store: switching it calls no refresh of the hot keys.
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
    // Looked up once for each making of the rows and shared by them, in the language the page
    // shows at that time.
    const QList<InstalledApplication> installed = m_installed.applications(m_text.language().locale());
    QList<QWidget*> rows;
    QList<ExcludedApp> shown;
    for (const ExcludedApp& application : applications) {
        // The first of several equal entries gets the row. A stored list of an editor and both
        // default terminals gives two rows: the second terminal matches the first one in `shown`
        // and is skipped.
        if (std::ranges::none_of(shown, sameAs(application)))
            rows.append(applicationRow(shown.emplace_back(application), installed));
    }
    return column(0, rows);
}

QWidget* ExclusionSettingsView::applicationRow(const ExcludedApp& application,
                                               const QList<InstalledApplication>& installed)
{
    // The installed programs this entry applies to. One that stands for the terminals can cover
    // several, and one whose program is not installed may cover none.
    QList<InstalledApplication> covered;
    std::ranges::copy_if(installed, std::back_inserter(covered), [&](const InstalledApplication& program) {
        return application.covers(program.application.bundleID, program.isTerminal);
    });
    // These serve an ordinary entry; one for the terminals replaces both below.
    SettingsText title = application.displayName;
    SettingsText hint = application.bundleID;
    if (application.standsForTerminals()) {
        title = m_text("settings.exclusions.terminals");
        QStringList names;
        for (const InstalledApplication& terminal : std::as_const(covered))
            names << terminal.application.displayName;
        // With terminals A and B installed the hint reads "A, B". With none it falls back to a
        // general text.
        hint =
            names.isEmpty() ? m_text("settings.exclusions.terminals.hint") : SettingsText(names.join(", "));
    }
    // The first covered program lends its icon. Without one the path is empty, and
    // `ApplicationIcon` still gets the display name.
    const QString icon = covered.isEmpty() ? QString() : covered.first().icon;

    const SettingsText removeTitle = m_text("settings.exclusions.remove");
    // The click comes long after this call, so the button captures a copy: `application` refers to
    // an element of the caller's local list.
    auto* button =
        new SettingsButton(removeTitle, ButtonStyle::plain(), [this, application] { remove(application); });
    // The visible title is the same in all rows, so the spoken one adds which application would be
    // removed. Both parts are read when it is called and so follow the language.
    button->setSpokenTitle([removeTitle, title] { return removeTitle() + ' ' + title(); });
    auto* line = new SettingsRow(title, hint,
                                 identified("settings.exclusions.remove." + application.bundleID, button));
    return row(12, {new ApplicationIcon(icon, application.displayName, 28), line});
}

void ExclusionSettingsView::add(const ExcludedApp& application)
{
    // An entry already covered by an equal one changes nothing and needs no refresh. With one
    // default terminal listed, adding the other ends here.
    if (std::ranges::any_of(m_settings.exclusions(), sameAs(application)))
        return;
    m_settings.exclusions.update([&](QList<ExcludedApp>& list) { list.append(application); });
    m_hotKeyManager.refresh();
}

void ExclusionSettingsView::remove(const ExcludedApp& application)
{
    // Removes all equal entries and not just the one shown, so both default terminals go with
    // their single row. Otherwise the second would appear in its place.
    m_settings.exclusions.update([&](QList<ExcludedApp>& list) { list.removeIf(sameAs(application)); });
    m_hotKeyManager.refresh();
}

} // namespace quillory
