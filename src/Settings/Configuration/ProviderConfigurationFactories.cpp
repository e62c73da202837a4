/*
 * Builds the configurations of the three providers that take a key. Each function pairs a
 * validator, made once and used for every check, with a factory that ProviderConfiguration calls
 * for each key it accepts. Validators and services get transports of their own, so their timeouts
 * can differ.
 */
#include "Settings/Configuration/ProviderConfiguration.h"

#include "Platform/CredentialHTTPTransport.h"
#include "Translation/Claude/ClaudeKeyValidator.h"
#include "Translation/Claude/ClaudeTranslationService.h"
#include "Translation/DeepL/DeepLKeyValidator.h"
#include "Translation/DeepL/DeepLTranslationService.h"
#include "Translation/OpenAI/OpenAIKeyValidator.h"
#include "Translation/OpenAI/OpenAITranslationService.h"
#include "Translation/ProviderHTTP.h"

namespace quillory {

namespace {

// Given to both the validator and the service, so that a key is checked against the model that
// will translate. Change it here and both follow. The same goes for the Claude model below.
constexpr auto openAIModel = "gpt-5.6-terra";
constexpr auto claudeModel = "claude-haiku-5-5";

/// A key check gets the usual time. A language model's translation gets all that the request has.
std::shared_ptr<HTTPTransport> makeTransport(Duration timeout = ProviderHTTP::timeout)
{
    return std::make_shared<CredentialHTTPTransport>(/*bypassProxy=*/false, timeout);
}

} // namespace

ProviderConfiguration ProviderConfiguration::deepl(SettingsStore& settings,
                                                   TranslationServiceRegistry& registry,
                                                   Credentials credentials)
{
    // Captures nothing and runs later, in accept(), so a newly accepted key gets a new service and
    // transport. DeepL keeps the default timeout for translations too.
    const auto factory = [](const ProviderAPIKey& key) {
        return std::make_shared<DeepLTranslationService>(key, makeTransport());
    };
    const auto validator = std::make_shared<DeepLKeyValidator>(makeTransport());
    // The braces construct the result in the caller's storage, without a move. The tasks of a
    // ProviderConfiguration capture its address, so it must stay where it was built.
    return {ProviderID::deepl, settings, registry, std::move(credentials), validator, factory};
}

ProviderConfiguration ProviderConfiguration::openai(SettingsStore& settings,
                                                    TranslationServiceRegistry& registry,
                                                    Credentials credentials)
{
    const auto factory = [](const ProviderAPIKey& key) {
        // A translation waits for answerTimeout, while the validator below keeps the default.
        return std::make_shared<OpenAITranslationService>(key, openAIModel,
                                                          makeTransport(ProviderHTTP::answerTimeout));
    };
    const auto validator = std::make_shared<OpenAIKeyValidator>(openAIModel, makeTransport());
    return {ProviderID::openai, settings, registry, std::move(credentials), validator, factory};
}

ProviderConfiguration ProviderConfiguration::claude(SettingsStore& settings,
                                                    TranslationServiceRegistry& registry,
                                                    Credentials credentials)
{
    // Differs from the OpenAI version in its types and model. A change to how long language models
    // may take belongs in both.
    const auto factory = [](const ProviderAPIKey& key) {
        return std::make_shared<ClaudeTranslationService>(key, claudeModel,
                                                          makeTransport(ProviderHTTP::answerTimeout));
    };
    const auto validator = std::make_shared<ClaudeKeyValidator>(claudeModel, makeTransport());
    return {ProviderID::claude, settings, registry, std::move(credentials), validator, factory};
}

} // namespace quillory
