/*
 * Checks how diagnostic events are recorded, trimmed, saved, restored, reported and submitted. A
 * store holds its events in memory and in events.json; the tests destroy it before they rely on
 * the file, and build another over the same folder, preferences and clock to play the next launch.
 * The manual clock makes dates and ages exact. The report is a second, coarser form of the same
 * events, and it is what a submission sends.
 */
#include "Diagnostics/DiagnosticStore.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "support/FakeHTTPTransport.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace quillory {
namespace {

using Kind = DiagnosticEvent::Kind;
using DisplayAction = DiagnosticEvent::DisplayEnvironmentAction;

struct DiagnosticStoreTest : testing::Test {
    ManualClock clock;
    Preferences preferences;
    QTemporaryDir home;
    QString folder = home.filePath("Quillory/Diagnostics");
    QString file = folder + "/events.json";
    // Declared last, so it is built from the members above and destroyed before them. The optional
    // lets relaunch replace it.
    std::optional<DiagnosticStore> store{std::in_place, preferences, clock, folder};

    // Ends the running store first, so that its last write cannot replace the given content.
    // Without content the new store finds what the old one left. If the file cannot be written,
    // the assertion returns from here with no store at all.
    void relaunch(const std::optional<QByteArray>& content = std::nullopt)
    {
        store.reset();
        if (content) {
            ASSERT_TRUE(makePrivateFolder(folder) && writePrivateFile(file, *content));
        }
        store.emplace(preferences, clock, folder);
    }
};

TEST_F(DiagnosticStoreTest, WritesAPrivateFileThatTheNextLaunchRestores)
{
    // Values are brought into range or reduced to codes on the way in: 130 percent is stored as
    // 100, -5 ms as 0, and the provider name Google as other.
    store->record({.kind = Kind::responseReceived,
                   .provider = DiagnosticEvent::providerCode("Google"),
                   .source = DiagnosticEvent::languageCode(LanguageCode::automatic()),
                   .target = DiagnosticEvent::languageCode(LanguageCode{"zh-Hans"}),
                   .topConfidencePercent = 130,
                   .latencyMs = -5,
                   .failure = DiagnosticEvent::failureCode(
                       HUDFailure(HUDFailure::PermissionRequired{SystemPermission::screenRecording}))});
    const auto recorded = store->events();
    relaunch();

    // Dates are seconds since the start of 2001 in UTC: 9131 days of 86400 seconds and another 12
    // hours make 788961600, noon on 1 January 2026. Keys are in alphabetical order, and fields
    // that were not set are left out.
    EXPECT_EQ(
        readFile(file),
        R"([{"date":788961600,"failure":"screenRecordingDenied","kind":"responseReceived",)"
        R"("latencyMs":0,"provider":"other","source":"auto","target":"zh-Hans","topConfidencePercent":100}])");
    EXPECT_EQ(store->events(), recorded);
    // Qt keeps the rights of user, group and others in one hexadecimal digit each. So 0x600 is
    // reading and writing for the user alone, and 0x700 adds the right to enter the folder.
    EXPECT_EQ(int(QFile::permissions(file)) & 0x777, 0x600);
    EXPECT_EQ(int(QFile::permissions(folder)) & 0x777, 0x700);
}

TEST_F(DiagnosticStoreTest, KeepsTheNewest300OfTheLastSevenDays)
{
    // The largest kind of event: a full log of them must still be small enough to be restored.
    store->recordDisplayEnvironment(DisplayAction::systemDidWake, 2, 1, true);
    for (int attempt = 1; attempt <= 301; ++attempt)
        store->record({.kind = Kind::panel,
                       .attempt = attempt,
                       .panelAction = DiagnosticEvent::PanelAction::activeSpaceMoveRequested,
                       .panelSnapshot = PanelSnapshot{}});
    clock.advance(std::chrono::days(7));
    relaunch();
    // Of the 302 events recorded, the display event and attempt 1 are the oldest and fall out. An
    // age of exactly seven days is still kept; one second more empties the log.
    ASSERT_EQ(store->events().size(), 300);
    EXPECT_EQ(store->events().first().attempt, 2);

    clock.advance(1s);
    relaunch();
    store.reset();
    EXPECT_EQ(readFile(file), "[]");
}

TEST_F(DiagnosticStoreTest, DropsEventsFromTheFuture)
{
    store->record({.kind = Kind::failed});
    // Setting the clock back one second puts the first event in the future, and it is gone once
    // the next one is recorded.
    clock.setNow(clock.now().addSecs(-1));
    store->record({.kind = Kind::cancelled});
    ASSERT_EQ(store->events().size(), 1);
    EXPECT_EQ(store->events().first().kind, Kind::cancelled);
}

TEST_F(DiagnosticStoreTest, ABadFileFailsTheRestoreAndIsLeftAlone)
{
    // This content is valid despite its unknown key. The bad ones are broken JSON, an object
    // instead of a list, an event without a date, an unknown phase, and the valid content padded
    // with spaces to 256,001 bytes. At 256,000 bytes the same content is restored.
    const QByteArray good = R"([{"date":788961600,"kind":"failed","unknown":1}])";
    for (const QByteArray& bad : QList<QByteArray>{"[{", "{}", R"([{"kind":"failed"}])",
                                                   R"([{"date":788961600,"kind":"failed","phase":"paused"}])",
                                                   good.leftJustified(256'001)}) {
        relaunch(bad);
        EXPECT_TRUE(store->restoreFailed()) << bad.left(60).toStdString();
        EXPECT_FALSE(store->hasEvents());
        // Destroying a store whose restore failed must not write its empty list over the file.
        store.reset();
        EXPECT_EQ(readFile(file), bad);
    }
    relaunch(good.leftJustified(256'000));
    EXPECT_FALSE(store->restoreFailed());
    EXPECT_TRUE(store->hasEvents());
}

TEST_F(DiagnosticStoreTest, SwitchedOffItForgetsAndRecordsNothing)
{
    store->record({.kind = Kind::failed});
    store->isEnabled = false;
    store->record({.kind = Kind::failed});
    EXPECT_FALSE(store->hasEvents());

    // The switch is kept in the preferences, so the new store starts switched off. It does not
    // take over the event in the file, and leaves an empty list there.
    relaunch(R"([{"date":788961600,"kind":"failed"}])");
    EXPECT_FALSE(store->isEnabled());
    store.reset();
    EXPECT_EQ(readFile(file), "[]");
}

TEST_F(DiagnosticStoreTest, FlagsAFailedWriteUntilOneSucceeds)
{
    // A plain file stands where the parent folder belongs, so the store's folder cannot be
    // created. The failure shows up only after a while, hence the waiting. The event itself stays
    // in memory, which is why two are there in the end.
    ASSERT_TRUE(writePrivateFile(home.filePath("Quillory"), "in the way"));
    store->record({.kind = Kind::failed});
    EXPECT_TRUE(waitUntil([&] { return store->storageFailed(); }));

    QFile::remove(home.filePath("Quillory"));
    store->record({.kind = Kind::failed});
    EXPECT_TRUE(waitUntil([&] { return !store->storageFailed(); }));
    EXPECT_EQ(store->events().size(), 2);
}

TEST_F(DiagnosticStoreTest, PanelAndDisplayEventsCarryTheDisplayHistory)
{
    store->recordDisplayEnvironment(DisplayAction::systemWillSleep, 2, 2, false);
    clock.advance(61'900ms);
    store->recordDisplayEnvironment(DisplayAction::systemDidWake, 1, 2, true);
    store->record({.kind = Kind::panel, .panelAction = DiagnosticEvent::PanelAction::shown});
    store->record({.kind = Kind::requestStarted});
    store->recordDisplayEnvironment(DisplayAction::monitoringStarted, 1, {}, false);

    // The 61.9 seconds since the sleep count as 61 whole ones, and the wake is 0 seconds old. A
    // panel event carries this history, a request event does not, and the start of monitoring
    // begins it anew with nothing but the display count.
    EXPECT_EQ(store->events()[2].displayContext, (DisplayContextSnapshot{1, 2, true, 61, 0}));
    EXPECT_EQ(store->events()[3].displayContext, std::nullopt);
    EXPECT_EQ(store->events()[4].displayContext, DisplayContextSnapshot{1});
}

TEST_F(DiagnosticStoreTest, TheReportHoldsNumbersAndCodesAlone)
{
    // At 999 ms past the second, the report still gives the second itself, so fractions are cut
    // and not rounded.
    clock.advance(999ms);
    store->record({.kind = Kind::cancelled});
    const QJsonObject report = json::parse(store->reportData({"1.2", "7"})).toObject();
    EXPECT_EQ(report.keys().join(' '),
              "appBuild appVersion events macOS recordingEnabled restoreFailed schemaVersion storageFailed");
    EXPECT_EQ(json::serialize(report["events"]), R"([{"date":"2026-01-01T12:00:00Z","kind":"cancelled"}])");
    EXPECT_GT(report["macOS"][0].toInt(), 0);

    // A version becomes at most four numbers. Empty parts are skipped, and parts that do not parse
    // or that overflow become 0, as "0b1" and " 3" do. The rest is held between 0 and 1,000,000,
    // as -5 and 999999999 show.
    const std::pair<const char*, const char*> versions[] = {
        {"1..2", "[1,2]"},
        {"1.2.3.4.5", "[1,2,3,4]"},
        {"2.0b1. 3", "[2,0,0]"},
        {"-5.+3", "[0,3]"},
        {"", "[]"},
        {"99999999999999999999.999999999", "[0,1000000]"}};
    for (const auto& [version, numbers] : versions)
        EXPECT_EQ(json::serialize(json::parse(store->reportData({version}))["appVersion"]), numbers);
}

TEST_F(DiagnosticStoreTest, SubmitsTheReportAndReadsTheReceipt)
{
    using Error = DiagnosticStore::SubmissionError;
    const auto service = std::make_shared<FakeHTTPTransport>();
    // Without events the submission fails before a request is made.
    EXPECT_EQ(errorOf<Error>(store->submit(service, {})), Error::empty);
    EXPECT_TRUE(service->requests.isEmpty());

    store->record({.kind = Kind::cancelled});
    const QByteArray receipt = R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F"})";
    service->reply(201, receipt);
    // The receipt's capital letters make no difference, since the ID is compared as a UUID and not
    // as text.
    EXPECT_EQ(await(store->submit(service, {})), QUuid("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    EXPECT_EQ(service->requests.last().url.path(), "/v1/diagnostics");
    EXPECT_EQ(service->requests.last().body, store->reportData());

    // Success takes both the status 201 and an ID that is a UUID: the same good receipt is
    // rejected with 200. Only 429 has an error of its own.
    const std::tuple<int, QByteArray, Error> refusals[] = {{201, R"({"id":"7"})", Error::rejected},
                                                           {200, receipt, Error::rejected},
                                                           {429, "", Error::rateLimited}};
    for (const auto& [status, body, error] : refusals) {
        service->reply(status, body);
        EXPECT_EQ(errorOf<Error>(store->submit(service, {})), error) << status;
    }
}

} // namespace
} // namespace quillory
