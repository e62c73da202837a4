/*
 * Drives the coordinator through retries, waits, fallbacks, deadlines and cancellation with fake
 * providers and a clock the tests move by hand. In Pipeline, start launches a request, the
 * countdown callback and finish write entries through note, and finish moves the clock until the
 * outcome is there. The resulting line is compared as a whole, so the order of attempts, countdown
 * steps and outcome is checked along with the time. The last tests cover preparing a request,
 * naming the active service and the registry.
 */
#include "Translation/TranslationCoordinator.h"
#include "Translation/TranslationServiceRegistry.h"
#include "support/FakeLanguageDetector.h"
#include "support/FakeTranslationService.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

#include <map>

namespace quillory {
namespace {

using Error = TranslationError;
using Configuration = TranslationPipelineConfiguration;

Error throttled(std::optional<qint64> seconds = {})
{
    return Error::rateLimited(seconds);
}

const Configuration googleAlone{};
const Configuration googleThenApple{.fallsBackToApple = true, .fallsBackToGoogle = true};
const Configuration deepLAlone{.provider = ProviderID::deepl};
const Configuration deepLThenGoogle{
    .provider = ProviderID::deepl, .fallsBackToApple = true, .fallsBackToGoogle = true};

/// A coordinator over fake providers that writes down what happens as one line: each attempt as
/// "google#1:timeout", each step of the countdown as its number or "-", and the outcome with its time.
struct Pipeline : SettingsFixture {
    // The coordinator asks for the configuration through a callback, so a test can change config
    // between two runs of one pipeline.
    explicit Pipeline(Configuration initial = googleAlone, Duration budget = 30s)
        : config(initial)
        , coordinator(
              std::in_place, registry, detector, [this] { return config; }, &settings.diagnostics(), clock,
              budget)
    {
        for (const char* id : {"google", "deepl", "apple"}) {
            services[id] = std::make_shared<FakeTranslationService>(id, QString(id).toUpper());
            registry.registerService(services[id]);
        }
    }

    Outcome<TranslationResult> start()
    {
        log.clear();
        settings.diagnostics().clear();
        const TranslationRequest request{{}, TranslationMode::selection, "text", {"en"}, {"ru"}};
        const auto onCountdown = [this](std::optional<int> seconds) {
            note(seconds ? QString::number(*seconds) : "-");
        };
        return Outcome(coordinator->execute(request, onCountdown, cancellation.get_token()));
    }

    QString finish(const Outcome<TranslationResult>& outcome)
    {
        // Counts simulated seconds, not real ones, and stops at 100 so that a stuck request ends
        // as "running" instead of hanging the test.
        int seconds = 0;
        for (drainEvents(); !outcome.isDone() && seconds < 100; ++seconds)
            clock.advance(1s);
        QString ending = "running";
        try {
            if (outcome.isDone())
                ending = outcome.get().serviceID;
        } catch (const Error& error) {
            ending = rawValue(DiagnosticEvent::failureCode(error));
        } catch (const CancellationError&) {
            ending = "cancelled";
        } catch (const std::exception& error) {
            ending = error.what();
        }
        note(QString("=> %1 after %2").arg(ending).arg(seconds));
        return log.join(' ');
    }

    QString run() { return finish(start()); }

    void note(const QString& entry)
    {
        // Attempts reach the log through the recorded diagnostics and are written ahead of the
        // entry that prompted the look. Clearing the diagnostics afterwards keeps the next entry
        // from writing them again.
        for (const DiagnosticEvent& event : events(DiagnosticEvent::Kind::attemptFinished)) {
            EXPECT_EQ(event.mode, TranslationMode::selection);
            log.append(rawValue(*event.provider) + '#' + QString::number(*event.attempt) +
                       (event.failure ? ':' + rawValue(*event.failure) : QString()));
        }
        settings.diagnostics().clear();
        log.append(entry);
    }

    Configuration config;
    std::map<QString, std::shared_ptr<FakeTranslationService>> services;
    TranslationServiceRegistry registry;
    FakeLanguageDetector detector;
    // Declared after config, registry and detector, which it uses, so it is built after them and
    // destroyed before them. It is optional so that a test can destroy it while a request is
    // running.
    std::optional<TranslationCoordinator> coordinator;
    std::stop_source cancellation;
    QStringList log;
};

TEST(TranslationCoordinator, RetriesAndFallsBack)
{
    // Without a usable delay the wait is 3 seconds after the first attempt and 6 after the second;
    // a negative delay counts as missing, and 0 means no wait. Google gives up after its third
    // attempt, hence 3 + 6 = 9 seconds. A wait also has to fit the budget of 30 seconds: with 2
    // spent, 28 more would use up the rest, so the coordinator gives up at once.
    const struct {
        Configuration config;
        std::map<QString, QList<Error>> failures;
        QString expected;
        QStringList unregistered;
    } scenarios[] = {
        {googleThenApple, {}, "google#1 - => google after 0"},
        // Waits
        {googleAlone,
         {{"google", {throttled(2)}}},
         "google#1:rateLimited 2 1 - google#2 - => google after 2"},
        {googleAlone,
         {{"google", {throttled(), throttled(-4), throttled(1)}}},
         "google#1:rateLimited 3 2 1 - google#2:rateLimited 6 5 4 3 2 1 - google#3:rateLimited - => "
         "rateLimited after 9"},
        {deepLAlone,
         {{"deepl", {throttled(0), throttled()}}},
         "deepl#1:rateLimited - deepl#2:rateLimited 6 5 4 3 2 1 - deepl#3 - => deepl after 6"},
        {googleAlone,
         {{"google", {throttled(2), throttled(28)}}},
         "google#1:rateLimited 2 1 - google#2:rateLimited - => rateLimited after 2"},
        {googleAlone,
         {{"google", {throttled(std::numeric_limits<qint64>::max())}}},
         "google#1:rateLimited - => rateLimited after 0"},
        // Time-outs
        {googleAlone,
         {{"google", {Error::timeout(), Error::timeout()}}},
         "google#1:timeout google#2:timeout - => timeout after 0"},
        {deepLAlone, {{"deepl", {Error::timeout()}}}, "deepl#1:timeout - => timeout after 0"},
        // The on-device fallback
        {googleThenApple, {{"google", {Error::offline()}}}, "google#1:offline apple#1 - => apple after 0"},
        {googleThenApple,
         {{"google", {Error::offline()}}},
         "google#1:offline - => offline after 0",
         {"apple"}},
        {googleThenApple,
         {{"google", {Error::httpStatus(500)}}},
         "google#1:httpStatus - => httpStatus after 0"},
        {googleThenApple,
         {{"google", {Error::timeout(), throttled(1), Error::offline()}},
          {"apple", {Error::emptyResponse()}}},
         "google#1:timeout apple#1:emptyResponse google#2:rateLimited 1 - google#3:offline - => offline "
         "after 1"},
        // The web fallback, which never goes on to the on-device one
        {deepLThenGoogle,
         {{"deepl", {Error::invalidAPIKey()}}},
         "deepl#1:invalidAPIKey - google#1 - => google after 0"},
        {deepLThenGoogle,
         {{"deepl", {Error::offline()}}, {"google", {Error::offline()}}},
         "deepl#1:offline - google#1:offline - => offline after 0"},
        {deepLThenGoogle,
         {{"deepl", {Error::unsupportedLanguage({"th"})}}},
         "deepl#1:unsupportedLanguage - => unsupportedLanguage after 0"},
        {deepLThenGoogle,
         {{"deepl", {Error::offline()}}},
         "deepl#1:offline - => unavailableProvider after 0",
         {"google"}},
        {deepLThenGoogle, {}, "google#1 - => google after 0", {"deepl"}},
        {deepLAlone, {}, "=> unavailableProvider after 0", {"deepl"}},
    };
    // Google gets one more try after a time-out, DeepL none. When Apple fails, the coordinator
    // returns to Google, does not try Apple again and reports Google's last error. A failed DeepL
    // hands over to Google, whose attempts count from 1 again, but an unsupported language ends
    // the request.
    for (const auto& scenario : scenarios) {
        Pipeline pipeline(scenario.config);
        for (const auto& [id, errors] : scenario.failures) {
            for (const Error& error : errors)
                pipeline.services[id]->failNext(error);
        }
        for (const QString& id : scenario.unregistered)
            pipeline.registry.unregister(id);
        EXPECT_EQ(pipeline.run(), scenario.expected);
    }
}

TEST(TranslationCoordinator, FallsBackAfterAForeignErrorButNotAfterACancellation)
{
    Pipeline pipeline(deepLThenGoogle);
    pipeline.services["deepl"]->failNext(std::runtime_error("broken"));
    EXPECT_EQ(pipeline.run(), "deepl#1:other - google#1 - => google after 0");
    // A cancellation leaves no attempt in the log and does not move on to Google, although the
    // fallback is on.
    pipeline.services["deepl"]->failNext(CancellationError{});
    EXPECT_EQ(pipeline.run(), "- => cancelled after 0");

    pipeline.config = deepLAlone;
    pipeline.services["deepl"]->failNext(std::runtime_error("broken"));
    EXPECT_EQ(pipeline.run(), "deepl#1:other - => broken after 0");
}

TEST(TranslationCoordinator, PrefersTheDeviceWhileTheWebEndpointIsThrottled)
{
    // Pairs each Google error with the time Google then stays behind the device: the delay it
    // asked for, 60 seconds when it named none, and a day at most. Being offline opens no such
    // window.
    const std::pair<Error, Duration> windows[] = {{throttled(120), 120s},
                                                  {throttled(), 60s},
                                                  {throttled(std::numeric_limits<qint64>::max()), 24h},
                                                  {Error::offline(), 0s}};
    for (const auto& [error, window] : windows) {
        Pipeline pipeline(googleThenApple);
        pipeline.services["google"]->failNext(error);
        EXPECT_TRUE(pipeline.run().endsWith("=> apple after 0"));
        if (window > 0s) {
            // One millisecond before the window ends, Apple still goes first. Google remains the
            // last resort when Apple fails, and that attempt does not extend the window: one
            // millisecond later Google leads again.
            pipeline.clock.advance(window - 1ms);
            EXPECT_EQ(pipeline.run(), "apple#1 - => apple after 0");
            pipeline.services["apple"]->failNext(Error::emptyResponse());
            pipeline.services["google"]->failNext(Error::offline());
            EXPECT_EQ(pipeline.run(), "apple#1:emptyResponse google#1:offline - => offline after 0");
            pipeline.clock.advance(1ms);
        }
        EXPECT_EQ(pipeline.run(), "google#1 - => google after 0");
    }
}

TEST(TranslationCoordinator, GivesAllProvidersOneBudget)
{
    Pipeline pipeline(deepLThenGoogle);
    pipeline.services["deepl"]->failNext(throttled(2));
    pipeline.services["deepl"]->failNext(Error::offline());
    // Google never answers. The 2 seconds spent waiting for DeepL count against the same 30, so
    // the time-out comes at 30 and not at 32, and the pending call is asked to stop.
    pipeline.services["google"]->holdsAnswers = true;
    EXPECT_EQ(pipeline.run(), "deepl#1:rateLimited 2 1 - deepl#2:offline - - => timeout after 30");
    EXPECT_TRUE(pipeline.services["google"]->calls.at(0).stop.stop_requested());
}

TEST(TranslationCoordinator, HasNoDeadlineWithoutABudget)
{
    // A budget of 0 means no deadline, yet a single wait is still capped: 30 seconds are waited
    // out, 31 are not.
    Pipeline pipeline(googleAlone, 0s);
    pipeline.services["google"]->failNext(throttled(30));
    pipeline.services["google"]->failNext(throttled(31));
    EXPECT_TRUE(pipeline.run().endsWith("2 1 - google#2:rateLimited - => rateLimited after 30"));
}

TEST(TranslationCoordinator, WindsDownQuietlyWhenCancelledAndDestroyed)
{
    for (const bool isCountingDown : {true, false}) {
        Pipeline pipeline(deepLThenGoogle);
        pipeline.services["deepl"]->holdsAnswers = true;
        if (isCountingDown)
            pipeline.services["deepl"]->failNext(throttled(5));
        const auto outcome = pipeline.start();
        pipeline.clock.advance(1s);

        // The coordinator is destroyed before finish lets the pending events run, so the request
        // has to wind down without it. The countdown is still cleared with a "-", and Google is
        // not tried.
        pipeline.cancellation.request_stop();
        pipeline.coordinator.reset();
        EXPECT_EQ(pipeline.finish(outcome),
                  QString(isCountingDown ? "deepl#1:rateLimited 5 4 " : "") + "- => cancelled after 0");
    }
}

TEST(TranslationCoordinator, MeasuresTheLatencyUnlessTheProviderHas)
{
    // A reported latency of 0 means the provider measured nothing. The elapsed time is used then,
    // but at least 1, so 0 ms becomes 1.
    const struct {
        int reported;
        Duration elapsed;
        int expected;
    } cases[] = {{0, 0ms, 1}, {0, 700ms, 700}, {250, 700ms, 250}};
    for (const auto& [reported, elapsed, expected] : cases) {
        Pipeline pipeline;
        FakeTranslationService& google = *pipeline.services["google"];
        google.holdsAnswers = true;
        pipeline.clock.advance(5s);
        const auto outcome = pipeline.start();
        // Unregistering in mid-request must not disturb a request that already has its service.
        pipeline.registry.unregister("google");
        pipeline.clock.advance(elapsed);
        const auto& call = google.calls.at(0);
        EXPECT_EQ(call.text + call.from.rawValue + call.to.rawValue, "textenru");
        call.answer.resume({.latencyMs = reported});
        EXPECT_EQ(outcome.get().latencyMs, expected);
    }
}

TEST(TranslationCoordinator, PreparesARequest)
{
    Pipeline pipeline;
    pipeline.detector.assessment.result = LanguageCode{"ru"};
    const RequestID id;
    const auto prepare = [&](const QString& text,
                             const std::optional<ResolvedTranslationDirection>& manual = {}) {
        return pipeline.coordinator->prepareRequest(text, TranslationMode::screenshot, id, manual).request;
    };

    // CRLF becomes a single line feed and the ends are trimmed, while a lone carriage return
    // stays. The detected ru is the first preferred language, so the target is the second one, en.
    EXPECT_EQ(prepare(" a\r\nb\rc\r\n"),
              (TranslationRequest{id, TranslationMode::screenshot, "a\nb\rc", {"ru"}, {"en"}}));
    EXPECT_EQ(pipeline.detector.lastPreferredLanguages, (QList<LanguageCode>{{"ru"}, {"en"}}));
    EXPECT_EQ(prepare("a", {{{"de"}, {"fr"}}}).targetLanguage.rawValue, "fr");

    const QString longest = QString("😀").repeated(5000);
    // The limit of 5000 applies after trimming here, so the blank and the line break around the
    // text do not count.
    EXPECT_EQ(prepare(' ' + longest + '\n').text, longest);
    EXPECT_THAT([&] { prepare(longest + 'a'); }, testing::Throws<Error>(Error::textTooLong(5000)));
    EXPECT_THAT([&] { prepare("\r\n \n"); }, testing::Throws<Error>(Error::emptyInput()));
}

TEST(TranslationCoordinator, NamesTheActiveService)
{
    Pipeline pipeline(deepLThenGoogle);
    const TranslationCoordinator& coordinator = *pipeline.coordinator;
    EXPECT_EQ(coordinator.displayName("deepl"), "DEEPL");
    // The configured provider comes first, then Google, then Apple, as one after the other
    // disappears. With none left, a placeholder is returned rather than null; translating with it
    // fails for Google, while execute names the configured deepl.
    for (const char* id : {"deepl", "google", "apple"}) {
        EXPECT_EQ(coordinator.activeService()->id(), id);
        pipeline.registry.unregister(id);
    }
    const auto placeholder = coordinator.activeService();
    EXPECT_EQ(errorOf<Error>(placeholder->translate("a", {"en"}, {"ru"}, {})),
              Error::unavailableProvider("Google"));
    EXPECT_EQ(errorOf<Error>(pipeline.coordinator->execute({}, {}, {})), Error::unavailableProvider("deepl"));
    EXPECT_EQ(coordinator.displayName("google"), "Google");
    EXPECT_EQ(coordinator.displayName("openAI two"), "Openai Two");
}

TEST(TranslationServiceRegistry, KeepsOneServicePerIdentifier)
{
    const auto first = std::make_shared<FakeTranslationService>("deepl");
    const auto second = std::make_shared<FakeTranslationService>("deepl");
    TranslationServiceRegistry registry({first, second});
    EXPECT_EQ(registry.service(ProviderID::deepl), second);
    EXPECT_EQ(registry.service("DeepL"), nullptr);

    // Registering under an alias also registers the service under its own identifier, replacing
    // second. The alias survives the removal of deepl, which is why first is still listed, and
    // removing an unknown identifier changes nothing.
    registry.registerService(first, "alias");
    EXPECT_EQ(registry.service(ProviderID::deepl), first);
    registry.unregister("deepl");
    registry.unregister("ollama");
    EXPECT_THAT(registry.registeredServices(), testing::ElementsAre(first));
}

} // namespace
} // namespace quillory
