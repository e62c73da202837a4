#include "Linux/Updater/InstalledTree.h"
#include "Linux/Updater/StagedUpdate.h"
#include "Linux/Updater/SystemUpdater.h"
#include "Platform/AppEndpoints.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "System/Updates/FrameworkAppUpdateChecker.h"
#include "support/ManualClock.h"
#include "support/ProviderStandIn.h"
#include "support/ScopedEnvironment.h"
#include "support/Testing.h"

#include <archive.h>
#include <archive_entry.h>
#include <csignal>
#include <sodium.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillory {
namespace {

using testing::ElementsAre;

constexpr auto primaryHost = "downloads.quillory.example";
constexpr auto fallbackHost = "code.quillory.example";

struct Entry {
    QString path;
    /// For a link, its target.
    QByteArray content;
    bool isLink = false;
};

// Build 6 gives version "1.6.0" and the content "program 6". The program comes first, which the
// "no program" case relies on when it slices off one entry.
QList<Entry> releaseFiles(int build)
{
    const InstalledTree tree{.version = QString("1.%1.0").arg(build),
                             .build = build,
                             .files = {"bin/quillory", "share/quillory/release.json"}};
    return {{"./bin/quillory", "program " + QByteArray::number(build)},
            {"./share/quillory/release.json", json::serialize(json::encode(tree))}};
}

QByteArray packed(const QList<Entry>& entries)
{
    // A fixed 1 MiB, as libarchive does not grow a memory buffer. The largest archive here carries
    // one file of 900,000 bytes and fits.
    QByteArray bytes(1 << 20, 0);
    std::size_t size = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_open_memory(writer, bytes.data(), bytes.size(), &size);
    for (const auto& [path, content, isLink] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, qPrintable(path));
        // Every entry is marked executable, which the installed program needs.
        archive_entry_set_mode(entry, (isLink ? AE_IFLNK : AE_IFREG) | 0755);
        // A link's target travels in its header, so a link has no size and no data is written for
        // it below.
        isLink ? archive_entry_set_symlink(entry, content.constData())
               : archive_entry_set_size(entry, content.size());
        archive_write_header(writer, entry);
        archive_write_data(writer, content.constData(), isLink ? 0 : content.size());
        archive_entry_free(entry);
    }
    // Freeing also closes the archive, which writes its end; size is complete only after this.
    archive_write_free(writer);
    return bytes.first(qsizetype(size));
}

struct SigningKey {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};

    SigningKey()
    {
        // sodium_init returns 1 when it has already run, so only a negative result is a failure.
        // Each object makes a new pair, which is how a test gets a wrong key.
        EXPECT_TRUE(sodium_init() >= 0 && crypto_sign_keypair(publicKey.data(), secretKey.data()) == 0);
    }

    QByteArray publicBytes() const { return QByteArrayView(publicKey).toByteArray(); }
    QString sign(const QByteArray& message) const
    {
        // Signs the archive's raw bytes. The 64-byte signature becomes 88 characters of Base64 for
        // the feed.
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr,
                             reinterpret_cast<const unsigned char*>(message.constData()), message.size(),
                             secretKey.data());
        return QByteArrayView(signature).toByteArray().toBase64();
    }
};

/// Agrees to everything, and notes what the user saw.
struct RecordingDriver final : UpdateUserDriver {
    // Holds questions, "up to date" and error codes as text, in the order they came; progress is
    // kept apart.
    QStringList shown;
    // Empty until a download is shown. A test calls it in the user's place.
    std::function<void()> cancel;
    double progress = 0;

    Task<bool> showUpdateFound(UpdateItem item, std::stop_token) override
    {
        shown.append("found " + item.displayVersion);
        co_return true;
    }
    void showDownload(const UpdateItem&, std::function<void()> action) override
    {
        cancel = std::move(action);
    }
    void showDownloadProgress(double fraction) override { progress = fraction; }
    void showUpToDate() override { shown.append("up to date"); }
    void showUpdaterError(const UpdateError& error) override { shown.append(QString::number(error.code)); }
    void dismiss() override {}
};

/// Build 5 is installed, and the hosts offer build 6.
struct Updater : testing::Test {
    // Holds nothing but the installation, so that anything an update leaves beside it can be
    // noticed.
    QTemporaryDir home;
    QString installation = home.filePath("Quillory");
    SigningKey key;
    // Read anew for each feed request, like downloads, so a test can change either without a new
    // launch.
    QJsonObject feedEntry;
    QHash<QString, ServerReply> downloads;
    ProviderStandIn hosts;
    ScopedEnvironment environment;

    ManualClock clock;
    Preferences preferences;
    RecordingDriver driver;
    BundleInfo running{"1.5.0", "5", "stable", key.publicBytes().toBase64()};
    // The answer to the prompt. Once installNow() has set it, it stays true for the rest of the
    // test.
    bool installsNow = false;
    QString relaunched;
    int downloadPageVisits = 0;
    // Declared last and so destroyed first, while the preferences, clock and driver it was given
    // still exist.
    std::optional<FrameworkAppUpdateChecker> checker;

    Updater()
    {
        for (const Entry& file : releaseFiles(5))
            write(file.path, file.content);
        environment.set(hosts.environment());
        // The feed lists an old build before the current entry, so taking the first release would
        // find nothing new. A host without an entry in downloads answers 404.
        hosts.respond = [this](const ReceivedRequest& request) {
            if (request.path() == "/updates.json")
                return ServerReply::json(
                    {{"releases", QJsonArray{QJsonObject{{"version", "1.1.0"}, {"build", 1}}, feedEntry}}});
            return downloads.value(request.host, {.status = 404});
        };
        publish(packed(releaseFiles(6)));
        launch();
    }

    void write(const QString& name, const QByteArray& content) const
    {
        // The name may climb out with "../", which one test uses to write beside the installation.
        const QString path = installation + '/' + name;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()) && writePrivateFile(path, content));
    }

    void publish(const QByteArray& archive)
    {
        // Replaces the feed entry and the downloads as a whole, which also undoes what a test
        // spoiled before. The feed names only the primary host; the fallback is for the updater to
        // find.
        feedEntry = {{"version", "1.6.0"},
                     {"build", 6},
                     {"url", AppEndpoints::primaryDownload("v1.6.0-6/Quillory-1.6.0.dmg").toString()},
                     {"length", archive.size()},
                     {"signature", key.sign(archive)}};
        downloads = {{primaryHost, {.body = archive}}, {fallbackHost, {.body = archive}}};
    }

    void launch()
    {
        // Copies running and the stored check date as they are now, so a test that changes running
        // must launch again for it to count.
        const SystemUpdater::Configuration configuration{
            running, installation, AppEndpoints::updateFeed(), LastUpdateCheckDate(preferences)(),
            [this](const QString& executable) { relaunched = executable; }};
        checker.emplace(
            preferences, clock, driver,
            FrameworkAppUpdateChecker::Options{
                .distributionChannel = running.distributionChannel,
                .openDownloadPage = [this] { ++downloadPageVisits; },
                .prompt = [this](QString, std::stop_token) -> Task<bool> { co_return bool(installsNow); },
                .makeUpdater =
                    [=, this](UpdateUserDriver& interface, UpdaterDelegate& delegate) {
                        return std::make_unique<SystemUpdater>(configuration, clock, interface, delegate);
                    }});
    }

    void check()
    {
        // Clears the notes of the check before, so that each check is judged on its own.
        driver.shown.clear();
        hosts.tunnels.clear();
        checker->checkForUpdates();
        // Without this, a check that never began would satisfy the wait below at once.
        ASSERT_TRUE(checker->isChecking());
        ASSERT_TRUE(waitUntil([this] { return !checker->isChecking(); }));
    }

    void installNow()
    {
        // Expects an update left waiting by check(). The prompt now answers yes, and the events
        // are drained so that the installation can run to its end.
        installsNow = true;
        checker->checkForUpdates();
        drainEvents();
    }

    void expectOnlyInstalled(const QByteArray& program) const
    {
        EXPECT_EQ(readFile(installation + "/bin/quillory"), program);
        // Hidden entries are listed too, since an update's working folder has a name that starts
        // with a dot.
        EXPECT_THAT(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    ElementsAre("Quillory"));
    }

    void expectFailure(UpdateError::Code code)
    {
        // Only the last note has to be the error, as "found" may come before it. With no notes,
        // value() gives an empty string and the comparison fails cleanly.
        EXPECT_EQ(driver.shown.value(driver.shown.size() - 1), QString::number(code));
        EXPECT_TRUE(checker->lastCheckFailed());
        EXPECT_FALSE(checker->availableVersion());
        expectOnlyInstalled("program 5");
    }
};

TEST_F(Updater, DownloadsThroughARedirectAndInstallsWhenToldTo)
{
    downloads["mirror.quillory.example"] = downloads[primaryHost];
    downloads[primaryHost] = ServerReply::redirect(QUrl("https://mirror.quillory.example/file"));
    check();
    EXPECT_THAT(driver.shown, ElementsAre("found 1.6.0"));
    EXPECT_EQ(checker->availableVersion(), "1.6.0");
    EXPECT_FALSE(checker->lastCheckFailed());
    EXPECT_EQ(preferences.number("lifecycle.lastUpdateCheckDate"), clock.now().toSecsSinceEpoch());
    // A finished check only leaves the update waiting; the old program stays until the user
    // agrees.
    EXPECT_EQ(readFile(installation + "/bin/quillory"), "program 5");

    installNow();
    expectOnlyInstalled("program 6");
    EXPECT_EQ(relaunched, installation + "/bin/quillory");
    EXPECT_TRUE(QFileInfo(relaunched).isExecutable());
}

TEST_F(Updater, TakesTheFallbackHostWithoutASecondQuestion)
{
    const ServerReply whole = downloads[primaryHost];
    // An empty optional stands for a host that cannot be reached; the others answer with an error
    // or break off midway.
    for (const auto& reply : std::array<std::optional<ServerReply>, 3>{
             std::nullopt, ServerReply{.status = 503}, whole.delivered(ServerReply::Delivery::cutShort)}) {
        hosts.unreachableHosts = reply ? QStringList() : QStringList{primaryHost};
        downloads[primaryHost] = reply.value_or(whole);
        // A new checker, so that the update found in the round before is not still waiting.
        launch();
        check();
        EXPECT_THAT(driver.shown, ElementsAre("found 1.6.0"));
        // The feed is read again before the fallback host is tried, yet the user sees a single
        // "found".
        EXPECT_THAT(hosts.tunnels,
                    ElementsAre("quillory.example", primaryHost, "quillory.example", fallbackHost));
        EXPECT_EQ(checker->availableVersion(), "1.6.0");
        EXPECT_FALSE(checker->lastCheckFailed());
    }
}

TEST_F(Updater, ABadReleaseInstallsNothingAndReportsAFailure)
{
    const QByteArray good = packed(releaseFiles(6));
    // Adds entries to an otherwise good release and signs the result, so the signature holds and
    // only the content can be refused. In a staging folder laid out as
    // "home/.Quillory.update-x/tree", the climbing path would end at "home/escaped", where
    // expectOnlyInstalled() would see it.
    const auto with = [&](const QList<Entry>& extra) {
        return [=, this] { publish(packed(releaseFiles(6) + extra)); };
    };
    // The code tells which step refused the release. The flipped byte and the plain HTTP redirect
    // affect only the primary host, so they also show that the intact copy on the fallback host is
    // not taken instead. Index 512 is the first byte after a tar header.
    const struct {
        const char* name;
        std::function<void()> spoil;
        UpdateError::Code code;
    } cases[] = {
        {"flipped byte", [&] { downloads[primaryHost].body[512] ^= 1; }, UpdateError::notAuthentic},
        {"wrong key", [&] { feedEntry["signature"] = SigningKey().sign(good); }, UpdateError::notAuthentic},
        {"no signature", [&] { feedEntry.remove("signature"); }, UpdateError::notAuthentic},
        {"wrong length", [&] { feedEntry["length"] = good.size() + 1; }, UpdateError::notAuthentic},
        {"cut on both hosts",
         [&] {
             // Both have to be cut, as the fallback host would make up for one.
             downloads[primaryHost].delivery = downloads[fallbackHost].delivery =
                 ServerReply::Delivery::cutShort;
         },
         UpdateError::downloadFailed},
        {"redirect to plain HTTP", [&] { downloads[primaryHost] = ServerReply::redirect(hosts.url()); },
         UpdateError::downloadFailed},
        {"older build under a new number",
         [&] {
             // The version in the feed is made to agree with the archive, "1.4.0", so only the
             // builds differ: 6 in the feed, 4 inside.
             publish(packed(releaseFiles(4)));
             feedEntry["version"] = "1.4.0";
         },
         UpdateError::invalidArchive},
        {"no program", [&] { publish(packed(releaseFiles(6).sliced(1))); }, UpdateError::invalidArchive},
        {"no archive", [&] { publish("signed nonsense"); }, UpdateError::invalidArchive},
        {"climbing path", with({{"bin/../../../escaped", "x"}}), UpdateError::invalidArchive},
        {"absolute path", with({{home.filePath("escaped"), "x"}}), UpdateError::invalidArchive},
        {"path through a link", with({{"out", home.path().toUtf8(), true}, {"out/escaped", "x"}}),
         UpdateError::invalidArchive},
        {"malformed feed", [&] { feedEntry["build"] = "six"; }, UpdateError::feedUnavailable},
        {"plain HTTP in the feed", [&] { feedEntry["url"] = hosts.url().toString(); },
         UpdateError::feedUnavailable},
    };
    for (const auto& [name, spoil, code] : cases) {
        SCOPED_TRACE(name);
        // Restores the feed and both downloads before the next case spoils them.
        publish(good);
        spoil();
        check();
        expectFailure(code);
        // At most one question and one error; the user is not told twice.
        EXPECT_LE(driver.shown.size(), 2);
    }
}

TEST_F(Updater, NothingNewerAndACancelledDownloadAreNoFailures)
{
    // The version stays "1.6.0", so the build alone must decide against the installed 5. No tunnel
    // to the primary host means nothing was downloaded.
    for (const int build : {4, 5}) {
        feedEntry["build"] = build;
        check();
        EXPECT_THAT(driver.shown, ElementsAre("up to date"));
        EXPECT_FALSE(checker->lastCheckFailed() || hosts.tunnels.contains(primaryHost));
    }

    // Has no address, length or signature, and must be shown without that counting as a failure.
    feedEntry = {{"version", "2.0.0"}, {"build", 9}, {"informationOnly", true}};
    check();
    EXPECT_THAT(driver.shown, ElementsAre("found 2.0.0"));
    EXPECT_FALSE(checker->lastCheckFailed());

    publish(packed(releaseFiles(6)));
    downloads[primaryHost].delivery = ServerReply::Delivery::stalledMidBody;
    checker->checkForUpdates();
    // The body stalls halfway, so progress rests at exactly 0.5 and the cancellation is sure to
    // hit a running download.
    ASSERT_TRUE(waitUntil([this] { return driver.progress == 0.5; }));
    driver.cancel();
    // The checker must be idle as soon as cancel returns; only the closing of the connection may
    // take a moment.
    EXPECT_FALSE(checker->isChecking() || checker->lastCheckFailed() || checker->availableVersion());
    EXPECT_TRUE(waitUntil([this] { return hosts.openConnections() == 0; }));
    expectOnlyInstalled("program 5");
}

TEST_F(Updater, AFolderThatIsNotOursToReplaceIsNotTouched)
{
    const auto permissions = QFile::permissions(installation);
    // The folder can still be read and entered, but not written to.
    QFile::setPermissions(installation, QFile::ReadOwner | QFile::ExeOwner);
    check();
    expectFailure(UpdateError::folderNotWritable);
    QFile::setPermissions(installation, permissions);

    // The stranger arrives while the update waits.
    check();
    // A file that release.json does not list. The check above passed without it, so the
    // installation has to look again before it replaces the folder.
    write("bin/.other-program", "theirs");
    installNow();
    expectFailure(UpdateError::folderShared);
    EXPECT_EQ(relaunched, "");

    // With the stranger already there, the check must fail before it contacts the download host.
    check();
    expectFailure(UpdateError::folderShared);
    EXPECT_FALSE(hosts.tunnels.contains(primaryHost));
}

TEST_F(Updater, AFullDiskLeavesTheOldVersion)
{
    publish(packed(releaseFiles(6) << Entry{"large", QByteArray(900'000, 'x')}));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered: a lowered hard limit could not be raised again without
    // privileges. The 900,000-byte file runs into it while being unpacked.
    const rlimit tight{800'000, before.rlim_max};
    // By default this signal ends the process; ignored, the write fails with an error, as on a
    // full disk. It is set before the limit and restored after it.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    check();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    expectFailure(UpdateError::installationFailed);
}

TEST_F(Updater, AKillAtAnyMomentLeavesTheOldVersionOrTheNew)
{
    const QByteArray archive = packed(releaseFiles(6));
    const UpdateItem item{"1.6.0", "6", {}, quint64(archive.size()), key.sign(archive)};
    const pid_t updater = fork();
    ASSERT_NE(updater, -1);
    if (updater == 0) {
        // noexcept turns an exception into an abort, so the child cannot unwind into its copy of
        // the test runner.
        [&]() noexcept {
            // The stop gives the parent its first hold on the child before the installation makes
            // any system call.
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
                StagedUpdate(archive, item, key.publicBytes(), installation).install();
        }();
        // Skips destructors and exit handlers; the child's copy of the fixture would otherwise
        // delete the temporary home that the parent still uses.
        _exit(0);
    }

    // It is halted around each of its system calls, where the folder is just as a kill would leave it.
    QStringList states;
    for (int status = 0; waitpid(updater, &status, 0) == updater && WIFSTOPPED(status);) {
        // Pairs the build in the manifest with the program's content, so a half-done change would
        // show up as a state of its own, such as "6: program 5".
        const InstalledTree tree = InstalledTree::read(installation).value_or(InstalledTree{});
        const QString state = QString::number(tree.build) + ": " +
                              readFile(InstalledTree::executableIn(installation)).value_or("nothing");
        // Notes a state only when it differs from the last, which reduces the many stops to the
        // two expected ones.
        if (!states.endsWith(state))
            states.append(state);
        // SIGSTOP is the child's own first stop and SIGTRAP marks a system call. Another signal
        // means the child went wrong, and killing it ends the loop.
        if (WSTOPSIG(status) == SIGSTOP || WSTOPSIG(status) == SIGTRAP)
            ptrace(PTRACE_SYSCALL, updater, nullptr, nullptr);
        else
            kill(updater, SIGKILL);
    }
    EXPECT_THAT(states, ElementsAre("5: program 5", "6: program 6"));
    expectOnlyInstalled("program 6");
}

TEST_F(Updater, RemovesWhatAKilledRunLeftButNotWhatAnotherRunHolds)
{
    const QByteArray archive = packed(releaseFiles(6));
    // Stays alive during the check below, as another running updater would, and so keeps its hold
    // on its working folder.
    StagedUpdate held(archive, {"1.6.0", "6", {}, quint64(archive.size()), key.sign(archive)},
                      key.publicBytes(), installation);
    write("../.Quillory.update-killed/tree/bin/quillory", "half a prog");
    check();
    EXPECT_FALSE(QFile::exists(home.filePath(".Quillory.update-killed")));
    // Works only if the check left the held folder alone.
    held.install();
    EXPECT_EQ(readFile(installation + "/bin/quillory"), "program 6");
}

TEST_F(Updater, ChecksDailyInSilenceAcrossLaunches)
{
    // Moves the clock and waits for a check that nobody asked for. A new date is the sign that it
    // ran, whether it succeeded or not.
    const auto expectCheckAfter = [this](Duration wait) {
        const auto before = checker->lastCheckDate();
        clock.advance(wait);
        EXPECT_FALSE(checker->isChecking());
        ASSERT_TRUE(waitUntil([&] { return checker->lastCheckDate() != before; }));
        EXPECT_EQ(checker->lastCheckDate(), clock.now());
    };
    // The scripted error fails the first check, which comes 3 s after a launch with no earlier
    // check on record.
    hosts.script = {{.status = 500}};
    expectCheckAfter(3s);
    EXPECT_TRUE(checker->lastCheckFailed());

    // The next check is due 24 h after the last one, not after this launch, so 22.5 h remain. The
    // failed check counts as the last.
    clock.advance(90min);
    launch();
    hosts.unreachableHosts = {primaryHost};
    expectCheckAfter(24h - 90min);
    EXPECT_EQ(checker->availableVersion(), "1.6.0");
    EXPECT_THAT(driver.shown, testing::IsEmpty());
}

TEST_F(Updater, DoesNotStartWithoutAKeyOrInAManualChannel)
{
    running.updatePublicKey.clear();
    for (const QString channel : {"local-preview", "local-test", "production-ad-hoc", "Local-Test", ""}) {
        // Sums up the channels in this list: "Local-Test" is not lower case and "" has no hyphen,
        // so both count as automatic and fail for want of a key.
        const bool isManual = channel.contains('-') && channel.isLower();
        running.distributionChannel = channel;
        downloadPageVisits = 0;
        launch();
        checker->checkForUpdates();
        // Two days would bring on a daily check if one were scheduled.
        clock.advance(48h);
        EXPECT_EQ(checker->usesManualDownloads(), isManual);
        EXPECT_EQ(downloadPageVisits, int(isManual));
        EXPECT_EQ(checker->lastCheckFailed(), !isManual);
        EXPECT_FALSE(checker->isChecking() || checker->lastCheckDate());
    }
}

} // namespace
} // namespace quillory
