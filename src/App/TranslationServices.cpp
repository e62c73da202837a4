/*
 * Builds the translation pipeline: the provider configurations and the two services registered
 * here all meet in one registry, from which the coordinator works. Construction reads no keys;
 * loadKeys() does that separately, once the environment starts. cancelChecks() is its counterpart
 * at shutdown.
 */
#include "App/TranslationServices.h"

#include "Linux/Desktop/SystemKeychainClient.h"
#include "Platform/URLSessionHTTPTransport.h"
#include "Settings/Configuration/PipelineConfiguration.h"
#include "Settings/Keychain/KeychainStore.h"
#include "Translation/Google/GoogleTranslationService.h"
#include "Translation/OnDevice/AppleTranslationService.h"

namespace quillory {

namespace {

// Each call makes a new store with a client of its own, so the three configurations that use it
// share neither.
std::shared_ptr<KeychainStore> makeKeychainStore()
{
    return std::make_shared<KeychainStore>(std::make_shared<SystemKeychainClient>());
}

} // namespace

// The registry is declared first in the header because the initializers here already hand it out.
// The coordinator gets a function instead of a finished configuration, so each call reads the
// settings as they are then; the settings must outlive it.
TranslationServices::TranslationServices(SystemServices& system, SettingsStore& settings)
    : deepLConfiguration(ProviderConfiguration::deepl(settings, registry, makeKeychainStore()))
    , openAIConfiguration(ProviderConfiguration::openai(settings, registry, makeKeychainStore()))
    , claudeConfiguration(ProviderConfiguration::claude(settings, registry, makeKeychainStore()))
    , ollamaConfiguration(settings, registry)
    , coordinator(
          registry, languageDetector, [&settings] { return pipelineConfiguration(settings); },
          &settings.diagnostics(), system.clock)
    , audioService(std::make_shared<URLSessionHTTPTransport>(4s), system.audioPlayback)
{
    registry.registerService(
        std::make_shared<GoogleTranslationService>(std::make_shared<URLSessionHTTPTransport>(8s)));
    // Where the machine lacks on-device translation the service is not registered at all.
    // Otherwise it is the one that the settings hold, not a second instance.
    if (system.capabilities.supports(ProviderID::apple))
        registry.registerService(settings.appleTranslation());
}

// Ollama is left out, as it is built without a key store and has no key to read.
void TranslationServices::loadKeys()
{
    deepLConfiguration.load();
    openAIConfiguration.load();
    claudeConfiguration.load();
}

// Covers Ollama too, although loadKeys() does not start anything for it.
void TranslationServices::cancelChecks()
{
    deepLConfiguration.cancel();
    openAIConfiguration.cancel();
    claudeConfiguration.cancel();
    ollamaConfiguration.cancel();
}

} // namespace quillory
