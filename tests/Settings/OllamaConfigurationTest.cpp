/*
 * Drives the Ollama configuration with a fake validator and looks at three results: its status,
 * the service in the registry and the saved settings. Values reach it in two ways. Those typed in
 * are checked before they are saved and put to use, while those written straight to the settings
 * are taken over without a check. Much of the work finishes in a later turn of the event loop, so
 * the tests drain it before they look.
 */
#include "Settings/Configuration/OllamaConfiguration.h"
#include "support/FakeOllamaValidator.h"
#include "support/FakeTranslationService.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Status = OllamaConfiguration::Status;
using Error = TranslationError;

const QString server = "https://models.example:8443";

struct LocalModel : testing::Test, SettingsFixture {
    // The model is saved before the configuration is built, so that it starts from it. The fake
    // service carries the model as its name, which lets modelInUse() tell what it was built from.
    void startWithSaved(const QString& model)
    {
        settings.ollamaModel = model;
        config.emplace(settings, registry, validator, [](const OllamaOptions& options) {
            return std::make_shared<FakeTranslationService>("ollama", options.model);
        });
    }
    void enter(const QString& address, const QString& model)
    {
        config->edit(address, model);
        config->validateAndSave();
        drainEvents();
    }
    // Also checks, each time it is asked, that isAvailable() agrees with the registry.
    QString modelInUse() const
    {
        const auto service = registry.service(ProviderID::ollama);
        EXPECT_EQ(config->isAvailable(), service != nullptr);
        return service ? service->displayName() : "none";
    }

    TranslationServiceRegistry registry;
    std::shared_ptr<FakeOllamaValidator> validator = std::make_shared<FakeOllamaValidator>();
    std::optional<OllamaConfiguration> config;
};

TEST_F(LocalModel, FollowsTheSavedValuesWithoutACheck)
{
    settings.provider = ProviderID::ollama;
    startWithSaved("first");
    EXPECT_EQ(config->status(), Status::valid);
    EXPECT_EQ(modelInUse(), "first");

    // The service is withdrawn at once, but rebuilding it and reconsidering the selection wait for
    // the next turn. By then the model is "second", so Ollama stays selected.
    settings.ollamaModel = ""; // Only passing, within one turn.
    settings.ollamaModel = "second";
    EXPECT_FALSE(config->isAvailable());
    drainEvents();
    EXPECT_EQ(modelInUse(), "second");
    EXPECT_EQ(config->model(), "second");
    EXPECT_EQ(settings.provider(), ProviderID::ollama);

    // This address is not accepted for use, so the service goes and the selection returns to
    // Google, still without a check.
    settings.ollamaEndpoint = "http://models.example";
    drainEvents();
    EXPECT_EQ(modelInUse(), "none");
    EXPECT_EQ(config->status(), Status::idle);
    EXPECT_EQ(settings.provider(), ProviderID::google);
    EXPECT_EQ(validator->checks, 0);
}

// The model is saved and used without the spaces around it, while the field keeps the text as
// typed.
TEST_F(LocalModel, SavesAndSelectsWhatPassesTheCheck)
{
    startWithSaved("");
    enter(server, " llama ");
    EXPECT_EQ(config->status(), Status::valid);
    EXPECT_EQ(modelInUse(), "llama");
    EXPECT_EQ(settings.ollamaEndpoint(), server);
    EXPECT_EQ(settings.ollamaModel(), "llama");
    EXPECT_EQ(config->model(), " llama ") << "its own writes reload nothing";
    EXPECT_EQ(settings.provider(), ProviderID::ollama);
}

TEST_F(LocalModel, KeepsTheAcceptedModelWhenANewOneFails)
{
    startWithSaved("old");
    // The address is judged before the model: both are wrong here, and the address is reported.
    // Neither mistake reaches the validator.
    enter(server + ' ', "");
    EXPECT_EQ(config->status(), Status::invalidEndpoint);
    enter(server, "");
    EXPECT_EQ(config->status(), Status::invalidModel);
    EXPECT_EQ(validator->checks, 0);

    const std::pair<Error, Status> failures[] = {{Error::timeout(), Status::timeout},
                                                 {Error::localServerUnavailable(), Status::serverUnavailable},
                                                 {Error::localModelMissing(), Status::modelMissing},
                                                 {Error::offline(), Status::failed}};
    for (const auto& [error, status] : failures) {
        validator->verdict.failWith(error);
        enter(server, "new");
        // Cancelling with no check under way leaves the failure on show; the next edit is what
        // clears it.
        config->cancel();
        EXPECT_EQ(config->status(), status);
    }
    config->edit(server, "newer");
    EXPECT_EQ(config->status(), Status::idle);
    EXPECT_EQ(modelInUse(), "old");
    EXPECT_EQ(settings.ollamaModel(), "old");
}

TEST_F(LocalModel, DropsACheckThatEndsTooLate)
{
    startWithSaved("old");
    validator->verdict.isHeld = true;
    // Rows run in order on one configuration, so the model in use carries over: "old" stays until
    // the third row saves "other", and the resets then leave none.
    const struct {
        std::function<void()> interrupt;
        Status status;
        QString model;
    } cases[] = {
        {[&] { config->cancel(); }, Status::idle, "old"},
        {[&] { config->validateAndSave(); }, Status::checking, "old"},
        {[&] { settings.ollamaModel = "other"; }, Status::valid, "other"},
        {[&] { settings.resetAll(); }, Status::idle, "none"},
        {[&] { settings.resetAll(); }, Status::idle, "none"}, // This one changes no value.
    };
    for (const auto& entry : cases) {
        enter(server, "new");
        // Lets the newest check finish, but its result is handled only when the events are
        // drained. The interruption comes in between, when the answer is already on its way.
        validator->verdict.held.back().resume();
        entry.interrupt();
        drainEvents();
        EXPECT_EQ(config->status(), entry.status);
        EXPECT_EQ(modelInUse(), entry.model);
    }
    // The reset also discards the typed "new" and shows the saved values again.
    EXPECT_EQ(config->address(), settings.ollamaEndpoint());
    EXPECT_EQ(config->model(), "");
}

} // namespace
} // namespace quillory
