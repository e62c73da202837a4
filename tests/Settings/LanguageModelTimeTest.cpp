#include "Settings/Configuration/OllamaConfiguration.h"
#include "Settings/Configuration/ProviderConfiguration.h"
#include "Translation/TranslationCoordinator.h"
#include "support/FakeCredentialStore.h"
#include "support/FakeLanguageDetector.h"
#include "support/FakeTranslationService.h"
#include "support/ProviderStandIn.h"
#include "support/ScopedEnvironment.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using enum ServerReply::Delivery;

/// The language models' services as the configurations build them, behind the coordinator, with the web
/// endpoint to fall back on. Their replies come through the real transports from a stand-in.
struct LanguageModelTime : testing::Test, SettingsFixture {
    LanguageModelTime()
    {
        environment.set(providers.environment());
        settings.ollamaEndpoint = providers.url("/").toString();
        settings.ollamaModel = "llama3";
        registry.registerService(google);
        for (ProviderConfiguration* keyed : {&openAI, &claude}) {
            keyed->edit("key");
            keyed->validateAndSave();
        }
        EXPECT_TRUE(waitUntil([&] { return openAI.isAvailable() && claude.isAvailable(); }));
        EXPECT_TRUE(ollama.isAvailable());
        providers.requests.clear();
    }

    /// Replies as usual, `delay` after each request.
    void replyAfter(Duration delay)
    {
        providers.respond = [this, delay](const ReceivedRequest& request) {
            return providers.defaultReply(request).after(delay);
        };
    }
    // The coordinator reads `provider` through its callback, so it is set before the call. The
    // outcome is returned without waiting, and a later call changes `provider` while earlier
    // translations may still be running.
    Outcome<TranslationResult> translate(ProviderID id)
    {
        provider = id;
        const TranslationRequest request{{}, TranslationMode::input, "hello", {"en"}, {"ru"}};
        return Outcome(coordinator.execute(request, {}, {}));
    }

    ProviderStandIn providers;
    ScopedEnvironment environment;
    // Declared ahead of the configurations and the coordinator built with it, so it is destroyed
    // after them.
    TranslationServiceRegistry registry;
    std::shared_ptr<FakeTranslationService> google = std::make_shared<FakeTranslationService>();
    ProviderConfiguration openAI =
        ProviderConfiguration::openai(settings, registry, std::make_shared<FakeCredentialStore>());
    ProviderConfiguration claude =
        ProviderConfiguration::claude(settings, registry, std::make_shared<FakeCredentialStore>());
    OllamaConfiguration ollama{settings, registry};
    ProviderID provider = ProviderID::google;
    FakeLanguageDetector detector;
    // The fallback is on, so an empty list of calls at the web service means that a model's
    // slowness did not trigger it.
    TranslationCoordinator coordinator{
        registry, detector,
        [this] { return TranslationPipelineConfiguration{.provider = provider, .fallsBackToGoogle = true}; },
        nullptr, clock};
};

const struct {
    ProviderID id;
    QString name;
} models[] = {{ProviderID::openai, "OpenAI"}, {ProviderID::claude, "Claude"}, {ProviderID::ollama, "Ollama"}};

TEST_F(LanguageModelTime, AnAnswerIsWaitedForLongerThanAKeyCheck)
{
    // All at once, so that the test waits six seconds in all.
    replyAfter(6s);
    std::vector<Outcome<TranslationResult>> translations;
    for (const auto& model : models)
        translations.push_back(translate(model.id));
    // New checks start while the translations are pending, and their replies are just as late. The
    // same delay thus has to fail the checks and still let the translations through.
    for (ProviderConfiguration* keyed : {&openAI, &claude}) {
        keyed->edit("another-key");
        keyed->validateAndSave();
    }
    ollama.edit(settings.ollamaEndpoint(), "llama3:latest");
    ollama.validateAndSave();

    // Translations were started in the order of `models`, so one index fits both.
    for (int index = 0; index < 3; ++index) {
        const TranslationResult result = translations[index].get();
        EXPECT_EQ(result.translatedText, "[translated] hello");
        EXPECT_EQ(coordinator.displayName(result.serviceID), models[index].name);
    }
    EXPECT_TRUE(google->calls.empty());

    // The checks have given up, and the accepted keys and model stay in use.
    using Status = ProviderConfiguration::Status;
    // A keyed provider reports a check that ran out of time as offline, while Ollama below has a
    // status of its own for it.
    for (ProviderConfiguration* keyed : {&openAI, &claude}) {
        EXPECT_TRUE(waitUntil([&] { return keyed->status() != Status::validating; }));
        EXPECT_EQ(keyed->status(), Status::offline) << keyed->provider();
        EXPECT_TRUE(keyed->isAvailable());
    }
    EXPECT_TRUE(waitUntil([&] { return ollama.status() != OllamaConfiguration::Status::checking; }));
    EXPECT_EQ(ollama.status(), OllamaConfiguration::Status::timeout);
    EXPECT_TRUE(ollama.isAvailable());
}

TEST_F(LanguageModelTime, AnAnswerAfterTheTranslationsTimeIsItsTimeOut)
{
    replyAfter(31s);
    for (const auto& model : models) {
        // The clock may move only after the request has arrived; otherwise the time could run out
        // before anything was sent, and no connection would be left to watch.
        const qsizetype sent = providers.requests.size();
        // The key checks keep theirs.
        const int connections = providers.openConnections();
        const auto translation = translate(model.id);
        ASSERT_TRUE(waitUntil([&] { return providers.requests.size() > sent; })) << model.id;
        clock.advance(30s);
        EXPECT_EQ(translation.error<TranslationError>(), TranslationError::timeout()) << model.id;
        // The count returns to its earlier value only if the abandoned request's connection is
        // closed as well.
        EXPECT_TRUE(waitUntil([&] { return providers.openConnections() == connections; })) << model.id;
    }
    EXPECT_TRUE(google->calls.empty());
}

} // namespace
} // namespace quillory
