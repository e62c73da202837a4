/*
 * Builds the settings page with the application's name and version, its links, the state of
 * updates, the diagnostics and the reset of all settings. The constructor assembles the page once
 * from header(), updatesRow() and rows of buttons. Texts that can change are handed over as
 * functions, which ask the update checker or the language when they are called. The hint and the
 * title of the update action follow the same order of cases, so that they agree.
 */
#include "Presentation/Settings/About/AboutSettingsView.h"

#include "Platform/AppEndpoints.h"
#include "Presentation/Settings/About/DiagnosticSettingsView.h"
#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsPicture.h"
#include "Presentation/Settings/Controls/SettingsProgress.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/SettingsAppVersion.h"

namespace quillory {

// The buttons keep references to the settings and the workspace, and the update row uses the
// checker, so all three must outlive the page.
AboutSettingsView::AboutSettingsView(SettingsStore& settings, const LanguageStore& language,
                                     AppUpdateChecking& updateChecker, Workspace& workspace,
                                     BackgroundTaskRegistry& backgroundTasks,
                                     const InstallationCheck& checkInstallation)
    : SettingsPage(language)
    , m_updateChecker(updateChecker)
{
    // The button outlives this call, so its handler copies the URL. The lambda itself may capture
    // everything by reference, because it is used up within the constructor.
    const auto link = [&](const QString& name, const QString& titleKey, const QUrl& url, ButtonStyle style) {
        return identified(
            "about.link." + name,
            new SettingsButton(m_text(titleKey), style, [&workspace, url] { workspace.openURL(url); }));
    };
    auto* links = new SettingsGroup(
        m_text("settings.about.group.links"),
        {new SettingsRow(m_text("settings.about.website"), AppEndpoints::website().host(),
                         link("website", "settings.about.open", AppEndpoints::website(), {})),
         new SettingsRow(m_text("settings.about.support"), m_text("settings.about.support.hint"),
                         link("support", "settings.about.write", AppEndpoints::supportEmail(), {})),
         updatesRow()});
    QWidget* legal =
        row(24,
            {link("terms", "legal.terms", AppEndpoints::termsOfService(), ButtonStyle::plain()),
             link("privacy", "legal.privacy", AppEndpoints::privacyPolicy(), ButtonStyle::plain()),
             flexibleSpace},
            {0, 4, 0, 0});
    auto* reset = new SettingsButton(
        m_text("settings.about.reset_all"), ButtonStyle::plain(Ink::red),
        [this, &settings] { m_text.confirmReset(this, [&settings] { settings.resetAll(); }); });

    fillColumn(
        this, 24,
        {header(), links,
         new DiagnosticSettingsView(settings.diagnostics(), language, backgroundTasks, checkInstallation),
         legal, padded(identified("about.action.reset_all", reset), {0, 6, 0, 0})});
}

QWidget* AboutSettingsView::header()
{
    const SettingsAppVersion version;
    auto* name = new SettingsLabel(version.name, {.size = 18, .weight = QFont::DemiBold});
    // A function rather than a string, so the line can be worded anew in the language of the
    // moment. It holds its own copy of the version, which is a local here.
    auto* versionLine = new SettingsLabel(
        [this, version] { return version.localizedVersion(m_text.language()); }, {.ink = Ink::secondary});
    return row(14,
               {SettingsPicture::image("BrandMark", 56),
                column(4, {flexibleSpace, name, versionLine, flexibleSpace})},
               {0, 0, 0, 4});
}

QWidget* AboutSettingsView::updatesRow()
{
    // One handler serves every title: whether the link offers a check, a download or an
    // installation, it calls checkForUpdates().
    auto* action = identified("about.action.check_updates",
                              new SettingsLink(m_text.varying([this] { return updatesActionKey(); }),
                                               [this] { m_updateChecker.checkForUpdates(); }));
    const auto isChecking = [this] { return m_updateChecker.isChecking(); };
    // The two conditions are opposites, so either the progress or the link is shown, and a second
    // check can't be started from here during the first.
    return new SettingsRow(
        m_text("settings.about.updates"), [this] { return updatesHint(); },
        row(0, {shownWhile(isChecking, new SettingsProgress), shownWhile(std::not_fn(isChecking), action)}));
}

// The first case that applies wins, so the order matters. A running check hides a version found
// earlier, and a version found earlier hides a later failure.
QString AboutSettingsView::updatesHint() const
{
    const LanguageStore& language = m_text.language();
    if (m_updateChecker.usesManualDownloads())
        return language.string("settings.about.updates.manual.hint");
    if (m_updateChecker.isChecking())
        return language.string("settings.about.updates.checking");
    if (const auto version = m_updateChecker.availableVersion())
        return language.string("updates.ready.title", *version);
    if (m_updateChecker.lastCheckFailed())
        return language.string("settings.about.updates.failed");
    // Reached when the last check didn't fail and found nothing. The pattern comes from the
    // translations and the names of days and months from the locale, so each language orders the
    // date its own way.
    if (const auto date = m_updateChecker.lastCheckDate()) {
        const QString format = language.string("settings.about.updates.date_format");
        return language.string("settings.about.updates.hint",
                               language.locale().toString(date->toLocalTime(), format));
    }
    // No check has finished yet, so there is no date to show.
    return language.string("settings.about.updates.automatic.hint");
}

// Returns a key, not a text; the caller has it looked up. A running check needs no case, because
// the link is hidden meanwhile.
QString AboutSettingsView::updatesActionKey() const
{
    if (m_updateChecker.usesManualDownloads())
        return "settings.about.updates.manual.action";
    return m_updateChecker.availableVersion() ? "updates.ready.install" : "settings.about.updates.action";
}

} // namespace quillory
