/*
 * Answers for all providers through one switch that maps a provider to its key configuration.
 * isConfigured() asks whether the provider exists in this setup, isAvailable() whether it can be
 * used now, and select() builds on both.
 */
#include "Settings/Configuration/ProviderCatalog.h"

#include "Settings/Configuration/OllamaConfiguration.h"
#include "Settings/Configuration/ProviderConfiguration.h"
#include "Settings/SettingsStore.h"

namespace quillory {

ProviderConfiguration* ProviderCatalog::keyedConfiguration(ProviderID provider) const
{
    switch (provider) {
    case ProviderID::deepl:
        return deepL;
    case ProviderID::openai:
        return openAI;
    case ProviderID::claude:
        return claude;
    default:
        return nullptr;
    }
}

bool ProviderCatalog::isAvailable(ProviderID provider) const
{
    if (!isConfigured(provider))
        return false;
    // isConfigured() has ruled out null configurations, so the pointers used from here on are set.
    // A provider with neither a key nor a local server needs no further test.
    if (const ProviderConfiguration* keyed = keyedConfiguration(provider))
        return keyed->isAvailable();
    return provider != ProviderID::ollama || ollama->isAvailable();
}

bool ProviderCatalog::isConfigured(ProviderID provider) const
{
    if (needsAPIKey(provider))
        return keyedConfiguration(provider) != nullptr;
    return provider == ProviderID::ollama ? ollama != nullptr : capabilities.supports(provider);
}

void ProviderCatalog::cancelPending(std::optional<ProviderID> except) const
{
    for (ProviderConfiguration* keyed : {deepL, openAI, claude}) {
        // An empty exception equals no provider, so everything pending is then cancelled.
        if (keyed && keyed->provider() != except)
            keyed->cancel();
    }
    if (ollama && except != ProviderID::ollama)
        ollama->cancel();
}

void ProviderCatalog::select(ProviderID provider, SettingsStore& settings) const
{
    // Comes first, since a check that passes later would select its own provider over this choice.
    cancelPending(provider);
    if (isAvailable(provider))
        settings.provider = provider;
}

} // namespace quillory
