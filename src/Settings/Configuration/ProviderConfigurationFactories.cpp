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

constexpr auto openAIModel = "gpt-5.6-terra";
constexpr auto claudeModel = "claude-haiku-5-5";

std::shared_ptr<HTTPTransport> makeTransport()
{
    return std::make_shared<CredentialHTTPTransport>(/*bypassProxy=*/false, ProviderHTTP::timeout);
}

} // namespace

ProviderConfiguration ProviderConfiguration::deepl(SettingsStore& settings,
                                                   TranslationServiceRegistry& registry,
                                                   Credentials credentials)
{
    const auto factory = [](const ProviderAPIKey& key) {
        return std::make_shared<DeepLTranslationService>(key, makeTransport());
    };
    const auto validator = std::make_shared<DeepLKeyValidator>(makeTransport());
    return {ProviderID::deepl, settings, registry, std::move(credentials), validator, factory};
}

ProviderConfiguration ProviderConfiguration::openai(SettingsStore& settings,
                                                    TranslationServiceRegistry& registry,
                                                    Credentials credentials)
{
    const auto factory = [](const ProviderAPIKey& key) {
        return std::make_shared<OpenAITranslationService>(key, openAIModel, makeTransport());
    };
    const auto validator = std::make_shared<OpenAIKeyValidator>(openAIModel, makeTransport());
    return {ProviderID::openai, settings, registry, std::move(credentials), validator, factory};
}

ProviderConfiguration ProviderConfiguration::claude(SettingsStore& settings,
                                                    TranslationServiceRegistry& registry,
                                                    Credentials credentials)
{
    const auto factory = [](const ProviderAPIKey& key) {
        return std::make_shared<ClaudeTranslationService>(key, claudeModel, makeTransport());
    };
    const auto validator = std::make_shared<ClaudeKeyValidator>(claudeModel, makeTransport());
    return {ProviderID::claude, settings, registry, std::move(credentials), validator, factory};
}

} // namespace quillory
