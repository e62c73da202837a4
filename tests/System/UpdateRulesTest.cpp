/*
 * Checks how a release download falls back to a second URL and when a pending update is asked
 * about. The download tests turn an UpdateItem into an Archive, feed errors to an
 * UpdateDownloadFallback and read back the URL it would request. The reminder tests run on a
 * ManualClock: each offer builds a new UpdateInstallReminder over the same preferences, its
 * question waits on a Continuation, and a reply closes it.
 */
#include "Support/Continuation.h"
#include "System/Updates/FrameworkAppUpdateChecker.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Archive = UpdateDownloadFallback::Archive;

const QUrl primary("https://downloads.quillory.example/releases/v1.4.2-57/Quillory-1.4.2.dmg");
const QUrl fallback("https://code.quillory.example/quillory/releases/download/v1.4.2-57/Quillory-1.4.2.dmg");
const UpdateItem release{"1.4.2", "57", primary, 100, QByteArray(64, 's').toBase64()};

TEST(UpdateDownloadFallback, OnlyAWellFormedReleaseOnOurHostsHasARoute)
{
    UpdateItem mirrored = release;
    mirrored.fileURL = fallback;
    EXPECT_EQ(Archive::of(release), (Archive{primary, fallback, *release.signature, 100}));
    EXPECT_EQ(Archive::of(mirrored), Archive::of(release));

    // Builds the URL from the same version and build as the fields, so a row is refused for their
    // form, not for a mismatch.
    const auto named = [](const QString& version, const QString& build) {
        const QUrl url(QString("https://downloads.quillory.example/releases/v%1-%2/Quillory-%1.dmg")
                           .arg(version, build));
        return UpdateItem{version, build, url, 100, release.signature};
    };
    const auto signedAs = [](const QString& signature) {
        return UpdateItem{"1.4.2", "57", primary, 100, signature};
    };
    // Near misses of the accepted form: a build with a leading zero or eleven digits, a signature
    // of 63 or 65 bytes instead of 64, a stray newline, a size of zero.
    const UpdateItem malformed[] = {
        named("1.4", "57"),
        named("1.4.2-beta", "57"),
        named("1.4.2\n", "57"),
        named("1.4.2", "057"),
        named("1.4.2", "12345678901"),
        signedAs(QByteArray(63, 's').toBase64()),
        signedAs(QByteArray(65, 's').toBase64()),
        signedAs(*release.signature + '\n'),
        {"1.4.2", "57", primary, 0, release.signature},
        {"1.4.2", "57", QUrl("https://elsewhere.test/Quillory-1.4.2.dmg"), 100, release.signature},
    };
    for (const UpdateItem& item : malformed)
        EXPECT_FALSE(Archive::of(item)) << &item - malformed;
}

TEST(UpdateDownloadFallback, ANetworkFailureMovesOneArchiveToTheFallbackOnce)
{
    const auto download = [](URLError::Code code) {
        return UpdateError{UpdateError::downloadFailed, URLError{code}};
    };
    const Archive archive = Archive::of(release).value();
    UpdateDownloadFallback route;
    // No archive has been requested yet, so even a timeout has nothing to move.
    EXPECT_FALSE(route.failed(download(URLError::timedOut)));
    EXPECT_EQ(route.requestURL(archive), primary);
    for (const UpdateError& error :
         {download(URLError::secureConnectionFailed), download(URLError::unsupportedURL),
          UpdateError{UpdateError::feedUnavailable, URLError{URLError::timedOut}}})
        EXPECT_FALSE(route.failed(error));

    EXPECT_TRUE(route.failed(download(URLError::timedOut)));
    EXPECT_EQ(route.requestURL(archive), fallback);
    EXPECT_FALSE(route.failed(download(URLError::timedOut)));

    Archive other = archive;
    // One more byte makes it another archive, which starts at the primary. The route follows one
    // archive at a time, so the first then loses its move to the fallback.
    ++other.size;
    EXPECT_EQ(route.requestURL(other), primary);
    EXPECT_TRUE(route.failed(UpdateError{UpdateError::downloadFailed}));
    EXPECT_FALSE(route.canResume(archive));
    EXPECT_EQ(route.requestURL(archive), primary);
}

struct UpdateReminder : testing::Test {
    ManualClock clock;
    Preferences preferences;
    QStringList asked;
    Continuation<bool> answer;
    int installs = 0;
    std::optional<UpdateInstallReminder> reminder;

    /// As in a new run of the program.
    void offer(const QString& version)
    {
        reminder.emplace(preferences, clock, [this](const QString& about, std::stop_token stop) {
            asked.append(about);
            answer = {};
            return answer.wait(std::move(stop));
        });
        reminder->offer(version, [this] { ++installs; });
    }

    void reply(bool installsNow)
    {
        answer.resume(installsNow);
        drainEvents();
    }

    // Steps to 1 ms before the due time and then onto it, so a question that is early or late
    // fails. That question is left open.
    void expectQuestionAfter(Duration wait)
    {
        asked.clear();
        clock.advance(wait - 1ms);
        EXPECT_THAT(asked, testing::IsEmpty());
        clock.advance(1ms);
        EXPECT_EQ(asked, QStringList{reminder->version().value()});
    }
};

TEST_F(UpdateReminder, AsksAtOnceThenSixHoursAfterEachAlertCloses)
{
    offer("2.0.0");
    expectQuestionAfter(100ms);
    // These seven hours pass with the question open and do not count; the six hours start at the
    // reply.
    clock.advance(7h);
    reminder->presentIfDue(true);
    reply(false);
    EXPECT_EQ(asked.size(), 1);
    expectQuestionAfter(6h);
    reply(false);

    clock.advance(1min);
    // Passing true asks at once, one minute into the six-hour wait, and closing this question
    // starts the wait afresh.
    reminder->presentIfDue(true);
    drainEvents();
    EXPECT_EQ(asked.size(), 2);
    reply(false);
    expectQuestionAfter(6h);
    EXPECT_EQ(installs, 0);
    reply(true);
    EXPECT_EQ(installs, 1);
}

TEST_F(UpdateReminder, ALaterRunWaitsOnlyForTheSameVersionAndASoundDate)
{
    const struct {
        const char* version;
        qint64 hoursAgo;
        Duration wait;
    } cases[] = {{"2.0.0", 2, 4h}, {"2.0.1", 2, 100ms}, {"2.0.0", -24, 100ms}};
    for (const auto& [version, hoursAgo, wait] : cases) {
        preferences.setString("updates.reminder.version", "2.0.0");
        // Taken from the current time because each row moves the clock. Two hours ago leaves 6 - 2
        // = 4 hours to wait; -24 gives a date 86400 seconds ahead, which is disregarded.
        preferences.setDate("updates.reminder.lastShown", clock.now().addSecs(-hoursAgo * 3600));
        offer(version);
        expectQuestionAfter(wait);
    }
}

TEST_F(UpdateReminder, ACancelledOfferIsNeitherAskedAboutNorInstalled)
{
    offer("2.0.0");
    expectQuestionAfter(100ms);
    reminder->cancel();
    // The question was still open when the offer was cancelled, so this yes must not install.
    reply(true);
    reminder->presentIfDue(true);
    clock.advance(24h);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(installs, 0);
    EXPECT_FALSE(reminder->version());
}

} // namespace
} // namespace quillory
