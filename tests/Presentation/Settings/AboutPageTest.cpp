/*
 * Tests the About page through its controls: links, the update row, notes on a damaged
 * installation, and exporting, sending and clearing the diagnostic log. The fixture records one
 * event and opens the page, so a test begins with a log that can be sent. Saving and sending
 * finish later, so their outcome is awaited in the status row and compared with the translated
 * text.
 */
#include "Platform/AppEndpoints.h"
#include "Support/Files.h"
#include "support/ProviderStandIn.h"
#include "support/ScopedEnvironment.h"
#include "support/SettingsWindowFixture.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <sys/stat.h>

namespace quillory {
namespace {

struct AboutPage : testing::Test, SettingsWindowFixture {
    AboutPage()
    {
        // Without an event the log would be empty, and sending and clearing would be disabled.
        settings.diagnostics().record({.kind = DiagnosticEvent::Kind::hotKey});
        show(SettingsSection::about);
    }

    // A failed wait returns from this helper only, and the calling test goes on.
    void expectStatus(const QString& outcome) const
    {
        ASSERT_TRUE(waitUntil([this] { return shows("diagnostics.status"); }));
        EXPECT_EQ(nameOf("diagnostics.status"), language.string("settings.diagnostics." + outcome));
    }
};

TEST_F(AboutPage, OpensTheProductsAddresses)
{
    for (const char* name : {"website", "support", "terms", "privacy"})
        click(QString("about.link.") + name);
    EXPECT_EQ(workspace.openedURLs, (QList{AppEndpoints::website(), AppEndpoints::supportEmail(),
                                           AppEndpoints::termsOfService(), AppEndpoints::privacyPolicy()}));
}

TEST_F(AboutPage, TheUpdateRowTellsTheMostPressingState)
{
    constexpr auto action = "about.action.check_updates";
    EXPECT_TRUE(showsText(language.string("settings.about.updates.automatic.hint")));
    click(action);
    EXPECT_EQ(updates.checkCount, 1);

    // Nothing set from here on is cleared until the end, so each new state has to win over those
    // before it: a failure over the date, a ready version over the failure, a running check over
    // all three.
    updates.date = QDateTime(QDate(2026, 3, 5), QTime(17, 4));
    EXPECT_TRUE(showsText("Last checked: Mar 5, 2026 at 5:04 PM"));
    updates.failed = true;
    EXPECT_TRUE(showsText(language.string("settings.about.updates.failed")));
    updates.version = "2.1";
    EXPECT_TRUE(showsText(language.string("updates.ready.title", QString("2.1"))));
    EXPECT_EQ(nameOf(action), language.string("updates.ready.install"));
    updates.checking = true;
    EXPECT_TRUE(showsText(language.string("settings.about.updates.checking")));
    EXPECT_FALSE(shows(action));

    // The failure and the ready version are still set, yet the hint about manual downloads must be
    // shown.
    updates.manualDownloads = true;
    updates.checking = false;
    EXPECT_TRUE(showsText(language.string("settings.about.updates.manual.hint")));
}

TEST_F(AboutPage, ExportsAReportThatOnlyItsOwnerCanRead)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("report.json");
    // With no mask, the file's mode is what the exporting code asked for. A mask of 077 would turn
    // a careless 0666 into 0600 and let the test pass.
    const mode_t earlierMask = umask(0);
    click("diagnostics.export");
    chooseFile(path);
    // The mask belongs to the whole process, so it is restored before an assertion can leave the
    // test.
    umask(earlierMask);

    expectStatus("saved");
    EXPECT_EQ(readFile(path), settings.diagnostics().reportData());
    struct stat status = {};
    ASSERT_EQ(stat(qPrintable(path), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    click("diagnostics.export");
    // Nobody can create a file in /proc, not even root, so the export is sure to fail.
    chooseFile("/proc/report.json");
    expectStatus("export_error");
}

TEST_F(AboutPage, SendsAReportOnlyAfterAskingAndTellsHowItWent)
{
    ProviderStandIn service;
    ScopedEnvironment environment;
    environment.set(service.environment());
    click("diagnostics.send");
    // Declining must send nothing. The request count after the loop covers this too, since one
    // sent here would make it five instead of four.
    click("settings.alert.cancel");

    const ServerReply receipt{.status = 201, .body = R"({"id": "6f9619ff-8b86-4011-b42d-00c04fc964ff"})"};
    // A reply with status 201 that breaks off counts as an error: the status alone doesn't prove
    // delivery.
    const std::pair<ServerReply, const char*> replies[] = {
        {receipt, "sent"},
        {ServerReply::throttled(1), "limited"},
        {{.status = 500}, "send_error"},
        {receipt.delivered(ServerReply::Delivery::cutShort), "send_error"}};
    for (const auto& [reply, outcome] : replies) {
        service.script = {reply};
        click("diagnostics.send");
        click("settings.alert.confirm");
        expectStatus(outcome);
    }
    EXPECT_EQ(service.requests.size(), std::ssize(replies));

    service.requests.clear();
    // A reply that never completes keeps the report under way while the buttons are examined.
    service.script = {receipt.delivered(ServerReply::Delivery::stalled)};
    click("diagnostics.send");
    // Invokes the click by name and checks at once that a second report can't be started, nor the
    // log cleared, in the meantime.
    QMetaObject::invokeMethod(&control("settings.alert.confirm"), "click");
    EXPECT_FALSE(control("diagnostics.send").isEnabled());
    EXPECT_FALSE(control("diagnostics.clear").isEnabled());
    show(SettingsSection::general);
    EXPECT_TRUE(waitUntil([&] { return !service.requests.isEmpty(); }))
        << "leaving the page must not lose it";
}

// Doesn't use the fixture above, which opens the page in its constructor: the faults must be in
// place before that.
TEST(AboutPageNotes, TellWhatTheInstallationOrTheSystemLacks)
{
    const QString incomplete =
        "Quillory’s installation is incomplete: some of its files are missing, and what "
        "needs them doesn’t work. Install Quillory again.";
    const auto missing = [](const QString& library) {
        return "Quillory can’t load the system library " + library +
               ", and what needs it doesn’t work. Install it with your system’s package manager.";
    };
    // A fault that names no library means missing files of the program itself. Each fault gives
    // one line, in the order of the list.
    const std::pair<QList<InstallationFault>, QString> cases[] = {
        {{}, ""},
        {{{}}, incomplete},
        {{{"libsecret-1.so.0"}, {}, {"libarchive.so.13"}},
         missing("libsecret-1.so.0") + '\n' + incomplete + '\n' + missing("libarchive.so.13")},
    };
    for (const auto& [faults, notes] : cases) {
        SCOPED_TRACE(notes.toStdString());
        SettingsWindowFixture page;
        page.installationFaults = faults;
        page.show(SettingsSection::about);
        drainEvents();
        // A page without the row counts as one with an empty note.
        EXPECT_EQ(page.shows("diagnostics.installation") ? page.nameOf("diagnostics.installation") : "",
                  notes);
    }
}

TEST_F(AboutPage, AnEmptyLogCanBeExportedButNotSentOrCleared)
{
    EXPECT_FALSE(shows("diagnostics.empty"));
    click("diagnostics.clear");
    expectStatus("cleared");
    EXPECT_EQ(nameOf("diagnostics.empty"), language.string("settings.diagnostics.empty"));
    // Turning the log off changes the explanation, but an export is still offered.
    click("diagnostics.toggle");
    EXPECT_EQ(nameOf("diagnostics.empty"), language.string("settings.diagnostics.disabled"));
    EXPECT_FALSE(control("diagnostics.send").isEnabled());
    EXPECT_FALSE(control("diagnostics.clear").isEnabled());
    EXPECT_TRUE(control("diagnostics.export").isEnabled());
}

} // namespace
} // namespace quillory
