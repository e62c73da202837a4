/*
 * Follows an API key from the field or the keychain through its check to the registered service,
 * with fakes for the keychain and the validator. A typed key is validated, then saved, then put to
 * use, and its provider is selected; a stored key that is loaded is validated and used but selects
 * nothing. Failures and interruptions are placed at each of these stages to see what survives
 * them. The fakes can fail or hold back an answer through their verdict, and work goes on only as
 * the tests drain the events. The last two tests use real services and the provider catalog.
 */
#include "Settings/Configuration/ProviderConfiguration.h"
#include "Settings/Configuration/OllamaConfiguration.h"
#include "Settings/Configuration/ProviderCatalog.h"
#include "Settings/Keychain/KeychainStoreError.h"
#include "support/FakeCredentialStore.h"
#include "support/FakeKeyValidator.h"
#include "support/FakeTranslationService.h"
#include "support/ProviderStandIn.h"
#include "support/ScopedEnvironment.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Status = ProviderConfiguration::Status;
using Error = TranslationError;

constexpr auto deepl = ProviderID::deepl;
const KeychainStoreError locked{KeychainStoreError::Kind::accessDenied};

struct KeyedProvider : testing::Test, SettingsFixture {
    KeyedProvider() { restart(); }

    // Stands for a new start of the program: settings, store and validator stay, while the
    // configuration is destroyed and built anew. The old service is unregistered first, or
    // keyInUse() would still find it.
    void restart()
    {
        registry.unregister("deepl");
        // A service's name tells which key it was built from.
        config.emplace(deepl, settings, registry, store, validator, [](const ProviderAPIKey& key) {
            return std::make_shared<FakeTranslationService>("deepl", key.value());
        });
    }
    // The key has to be in the store before load() runs. If a test has set the validator to fail,
    // the load ends with that failure instead of a key in use.
    void startWithStoredKey()
    {
        store->keys[deepl] = "stored-key";
        restart();
        config->load();
        drainEvents();
    }
    // Goes through check and save in one call, unless a verdict is held: then it returns with that
    // stage still pending.
    void enter(const QString& key)
    {
        config->edit(key);
        config->validateAndSave();
        drainEvents();
    }
    // Gives the key the registered service was built from, or "none", and checks that
    // isAvailable() agrees with the registry.
    QString keyInUse() const
    {
        const auto service = registry.service(deepl);
        EXPECT_EQ(config->isAvailable(), service != nullptr);
        return service ? service->displayName() : "none";
    }

    TranslationServiceRegistry registry;
    // Kept outside the configuration, so that stored keys outlast restart() and tests can change
    // the verdict between steps.
    std::shared_ptr<FakeCredentialStore> store = std::make_shared<FakeCredentialStore>();
    std::shared_ptr<FakeKeyValidator> validator = std::make_shared<FakeKeyValidator>();
    std::optional<ProviderConfiguration> config;
};

// Only the last four characters are shown, here "-key". Once the key is accepted there is nothing
// left to load or check, so both calls return false.
TEST_F(KeyedProvider, AcceptsTheStoredKeyOnceWithoutSelectingTheProvider)
{
    startWithStoredKey();
    EXPECT_EQ(config->status(), Status::valid);
    EXPECT_EQ(keyInUse(), "stored-key");
    EXPECT_EQ(config->maskedKey(), "••••-key");
    EXPECT_EQ(settings.provider(), ProviderID::google);
    EXPECT_FALSE(config->load());
    EXPECT_FALSE(config->validateAndSave());
}

// A locked keychain says nothing about whether a key exists, so the selection stays. Only a read
// that succeeds and finds no key gives it back to Google.
TEST_F(KeyedProvider, GivesUpTheSelectionOnlyWhenTheKeyIsKnownToBeMissing)
{
    settings.provider = deepl;
    store->verdict.failWith(locked);
    config->load();
    drainEvents();
    EXPECT_EQ(config->status(), Status::keychainError);
    EXPECT_EQ(settings.provider(), deepl);
    store->verdict = {};
    store->keys[deepl] = "stored-key";
    ASSERT_TRUE(config->load()) << "a load that the keychain failed may be repeated";
    drainEvents();
    EXPECT_EQ(keyInUse(), "stored-key");

    store->keys.clear();
    restart();
    config->load();
    // A cancelled load does not count as done. If it did, the missing key would go unnoticed and
    // the provider would stay selected.
    config->cancel();
    ASSERT_TRUE(config->load()) << "a cancelled load may be repeated";
    drainEvents();
    EXPECT_EQ(config->status(), Status::missing);
    EXPECT_EQ(settings.provider(), ProviderID::google);
}

TEST_F(KeyedProvider, ReadsAgainAfterAKeychainFailureOnlyWhileNothingIsTyped)
{
    store->keys[deepl] = "stored-key";
    store->verdict.failWith(locked);
    config->load();
    drainEvents();
    // The typed key passes its check, but the locked keychain refuses to save it, so it exists
    // only in the field.
    enter("typed-key");
    ASSERT_EQ(config->status(), Status::keychainError);

    // The keyring is back, but reading it again would put the stored key in place of the one typed.
    store->verdict = {};
    // Refused without a change of status. Saving again is the way on, and it needs no new typing.
    EXPECT_FALSE(config->retryLoad());
    EXPECT_EQ(config->status(), Status::keychainError);
    ASSERT_TRUE(config->validateAndSave());
    drainEvents();
    EXPECT_EQ(store->keys[deepl], "typed-key");
    EXPECT_EQ(keyInUse(), "typed-key");

    // After a restart nothing is typed, so the same failure can now be followed by another read.
    restart();
    store->verdict.failWith(locked);
    config->load();
    drainEvents();
    store->verdict = {};
    ASSERT_TRUE(config->retryLoad());
    drainEvents();
    EXPECT_EQ(keyInUse(), "typed-key");
}

// A fault without a library's name means an incomplete installation, one with a name a missing
// library, and the locked keychain keeps its own status. Loading, saving and deleting each go
// through all three.
TEST_F(KeyedProvider, TellsWhatTheProgramOrTheSystemLacksApartFromTheKeychainInEveryOperation)
{
    const std::function<void()> operations[] = {[&] { config->load(); }, [&] { enter("new-key"); },
                                                [&] { config->deleteKey(); }};
    store->keys[deepl] = "stored-key";
    // The three operations share one configuration. Loading can be repeated here because none of
    // its attempts succeeds.
    for (const auto& operate : operations) {
        store->verdict.failWith(InstallationFault{});
        operate();
        drainEvents();
        EXPECT_EQ(config->status(), Status::installationIncomplete);
        store->verdict.failWith(InstallationFault{"libsecret-1.so.0"});
        operate();
        drainEvents();
        EXPECT_EQ(config->status(), Status::libraryMissing);
        EXPECT_EQ(config->missingLibrary(), "libsecret-1.so.0");
        store->verdict.failWith(locked);
        operate();
        drainEvents();
        EXPECT_EQ(config->status(), Status::keychainError);
    }
    // Neither the failed saves nor the failed deletions changed what is stored.
    EXPECT_EQ(store->keys[deepl], "stored-key");
}

// The key was read, so its masked form is shown, but it is not used before a check has passed.
// validateAndSave() then checks it with nothing typed, and since this was asked for, it selects
// the provider, which loading does not.
TEST_F(KeyedProvider, ChecksAStoredKeyAgainAfterAStartWithoutNetwork)
{
    validator->verdict.failWith(Error::offline());
    startWithStoredKey();
    EXPECT_EQ(config->status(), Status::offline);
    EXPECT_EQ(config->maskedKey(), "••••-key");
    EXPECT_EQ(keyInUse(), "none");

    validator->verdict = {};
    ASSERT_TRUE(config->validateAndSave());
    drainEvents();
    EXPECT_EQ(keyInUse(), "stored-key");
    EXPECT_EQ(settings.provider(), deepl);
}

TEST_F(KeyedProvider, SavesAndSelectsANewKey)
{
    startWithStoredKey();
    std::vector<Status> seen;
    // Records changes of status only, so the second edit, which leaves it at `missing`, adds no
    // entry.
    const Observation watch(
        onChange([&] { return config->status(); }, [&](Status status) { seen.push_back(status); }));
    // Typing changes the status but not the service: the earlier key serves until the new one is
    // saved.
    config->edit("n");
    EXPECT_EQ(keyInUse(), "stored-key");
    enter("newer-1234");

    EXPECT_THAT(seen,
                testing::ElementsAre(Status::missing, Status::validating, Status::saving, Status::valid));
    EXPECT_EQ(store->keys[deepl], "newer-1234");
    EXPECT_EQ(keyInUse(), "newer-1234");
    EXPECT_EQ(config->maskedKey(), "••••1234");
    EXPECT_EQ(settings.provider(), deepl);
    EXPECT_FALSE(config->validateAndSave());
}

TEST_F(KeyedProvider, KeepsTheEarlierKeyWhenANewOneFails)
{
    startWithStoredKey();
    // Several errors share a status: 456, 429 and a rate limit all count as quota, and a timeout
    // counts as offline. Whatever fits no other status, such as 500 or an invalid response,
    // becomes `failed`.
    const std::pair<Error, Status> failures[] = {
        {Error::invalidAPIKey(), Status::invalidKey}, {Error::httpStatus(456), Status::quota},
        {Error::httpStatus(429), Status::quota},      {Error::rateLimited(3), Status::quota},
        {Error::timeout(), Status::offline},          {Error::httpStatus(500), Status::failed},
        {Error::invalidResponse(), Status::failed}};
    for (const auto& [error, status] : failures) {
        validator->verdict.failWith(error);
        enter("bad");
        EXPECT_EQ(config->status(), status);
    }
    // The validator would now pass anything, so a blank key is turned down by the configuration
    // itself.
    validator->verdict = {};
    enter("  ");
    EXPECT_EQ(config->status(), Status::invalidKey);
    // Here the check passes and the write fails, and even then the service keeps the earlier key.
    store->verdict.failWith(locked);
    enter("good");
    EXPECT_EQ(config->status(), Status::keychainError);

    EXPECT_EQ(store->keys[deepl], "stored-key");
    EXPECT_EQ(keyInUse(), "stored-key");
    EXPECT_EQ(settings.provider(), ProviderID::google);
    // Drops the failed entry and returns to the state of the accepted key.
    config->cancel();
    EXPECT_EQ(config->status(), Status::valid);
}

// Each round lets a check pass and interrupts it before the result is handled. The interruption
// may be a cancel, another edit or the end of the configuration itself, and in no case may the key
// be stored.
TEST_F(KeyedProvider, DropsACheckThatEndsTooLate)
{
    validator->verdict.isHeld = true;
    const std::function<void()> interruptions[] = {[&] { config->cancel(); }, [&] { config->edit("other"); },
                                                   [&] { restart(); }};
    for (const auto& interrupt : interruptions) {
        enter("key");
        // The list keeps the checks of earlier rounds too, so the newest one is taken.
        validator->verdict.held.back().resume();
        interrupt();
        drainEvents();
        EXPECT_EQ(config->status(), Status::missing);
        EXPECT_TRUE(store->keys.isEmpty());
    }
}

// A write that has begun cannot be taken back, so cancel() and edit() leave the status at
// `saving`. The key is put to use once the write ends, because the keychain then holds it, but the
// cancel still prevents the selection.
TEST_F(KeyedProvider, FinishesAWriteThatWasCancelledButDoesNotSelect)
{
    store->verdict.isHeld = true;
    enter("key");
    config->cancel();
    config->edit("other");
    // The chain goes on only past a false result, so the expectation holds only if all three were
    // called and refused.
    EXPECT_FALSE(config->load() || config->validateAndSave() || config->deleteKey());
    EXPECT_EQ(config->status(), Status::saving);

    store->verdict.held.at(0).resume();
    drainEvents();
    EXPECT_EQ(keyInUse(), "key");
    EXPECT_FALSE(config->isSaving());
    EXPECT_EQ(settings.provider(), ProviderID::google);
}

// A refused deletion leaves the key, the service and the selection as they were. A deletion that
// has begun is finished despite the cancel, just like a write, and takes all three away.
TEST_F(KeyedProvider, DeletesTheKeyUnlessTheKeychainRefuses)
{
    enter("some-key");
    store->verdict.failWith(locked);
    config->deleteKey();
    drainEvents();
    EXPECT_EQ(config->status(), Status::keychainError);
    EXPECT_EQ(keyInUse(), "some-key");
    EXPECT_EQ(settings.provider(), deepl);

    store->verdict = {};
    config->deleteKey();
    config->cancel();
    drainEvents();
    EXPECT_TRUE(store->keys.isEmpty());
    EXPECT_EQ(keyInUse(), "none");
    EXPECT_FALSE(config->maskedKey());
    EXPECT_EQ(settings.provider(), ProviderID::google);
}

// The rejected key was still held for another check. After the deletion nothing may be left to
// validate, or a deleted key could be saved again.
TEST_F(KeyedProvider, ForgetsADeletedKeyThatWasNeverAccepted)
{
    validator->verdict.failWith(Error::invalidAPIKey());
    startWithStoredKey();
    config->deleteKey();
    drainEvents();
    EXPECT_FALSE(config->validateAndSave());
}

TEST_F(KeyedProvider, BuildsTheRealValidatorAndServiceOfEachProvider)
{
    ProviderStandIn providers;
    ScopedEnvironment environment;
    environment.set(providers.environment());
    const struct {
        decltype(&ProviderConfiguration::deepl) make;
        QString host;
        QString model;
    } cases[] = {{ProviderConfiguration::deepl, "api.deepl.com", ""},
                 {ProviderConfiguration::openai, "api.openai.com", "gpt-5.6-terra"},
                 {ProviderConfiguration::claude, "api.anthropic.com", "claude-haiku-5-5"}};
    for (const auto& entry : cases) {
        ProviderConfiguration real = entry.make(settings, registry, store);
        real.edit("key");
        real.validateAndSave();
        ASSERT_TRUE(waitUntil([&] { return real.isAvailable(); })) << real.status();
        // Finds the new service through the selection, which the successful save has just moved to
        // this provider.
        await(registry.service(settings.provider())->translate("hello", {"en"}, {"ru"}, {}));

        // One request from the key check and one from the translation. Both must name the same
        // host and model; where no model is expected, a missing field reads as an empty string
        // too.
        ASSERT_EQ(providers.requests.size(), 2);
        // Takes the requests out of the list, so that the next provider again starts from none.
        for (const ReceivedRequest& request : std::exchange(providers.requests, {})) {
            EXPECT_EQ(request.host, entry.host);
            EXPECT_EQ(request.json().value("model").toString(), entry.model);
        }
    }
}

TEST_F(KeyedProvider, CatalogSelectsWhatIsAvailableAndCancelsTheRest)
{
    OllamaConfiguration ollama(settings, registry);
    ProviderCatalog catalog{.deepL = &*config, .ollama = &ollama};
    // Ollama counts as configured although no model has been accepted yet. Claude has no entry in
    // this catalog.
    EXPECT_TRUE(catalog.isConfigured(ProviderID::ollama));
    EXPECT_FALSE(catalog.isConfigured(ProviderID::claude) || catalog.isConfigured(ProviderID::apple));

    validator->verdict.isHeld = true;
    enter("key");
    ollama.edit(ollama.address(), "model");
    ASSERT_TRUE(ollama.validateAndSave());
    // Neither provider is available yet, so nothing is selected. DeepL's own check goes on, while
    // that of Ollama, which was not chosen, is cancelled.
    catalog.select(deepl, settings);
    EXPECT_EQ(config->status(), Status::validating);
    EXPECT_EQ(ollama.status(), OllamaConfiguration::Status::idle);
    // Choosing something else now cancels DeepL's check as well, but none of these can be used, so
    // Google stays selected.
    for (const ProviderID provider : {ProviderID::claude, ProviderID::ollama, ProviderID::apple})
        catalog.select(provider, settings);
    EXPECT_EQ(config->status(), Status::missing);
    EXPECT_EQ(settings.provider(), ProviderID::google);

    validator->verdict = {};
    enter("key");
    // Writing the setting makes Ollama available without a check, once the events are drained.
    settings.ollamaModel = "model";
    drainEvents();
    catalog.capabilities.onDeviceTranslation = PlatformCapabilities::OnDeviceTranslation::direct;
    // Saving the key has just selected DeepL, so starting with Google makes each step a real
    // change.
    for (const ProviderID provider : {ProviderID::google, deepl, ProviderID::ollama, ProviderID::apple}) {
        catalog.select(provider, settings);
        EXPECT_EQ(settings.provider(), provider);
    }
}

} // namespace
} // namespace quillory
