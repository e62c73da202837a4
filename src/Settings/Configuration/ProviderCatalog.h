#pragma once

#include "Model/ProviderID.h"
#include "Platform/PlatformCapabilities.h"

#include <optional>

namespace quillory {

class OllamaConfiguration;
class ProviderConfiguration;
class SettingsStore;

/// Tells of every provider whether it can be selected, and selects it. A cheap view of the configurations,
/// any of which may be null.
struct ProviderCatalog {
    ProviderConfiguration* deepL = nullptr;
    ProviderConfiguration* openAI = nullptr;
    ProviderConfiguration* claude = nullptr;
    OllamaConfiguration* ollama = nullptr;
    PlatformCapabilities capabilities;

    /// Null for a provider that takes no key.
    ProviderConfiguration* keyedConfiguration(ProviderID provider) const;
    /// Observable.
    bool isAvailable(ProviderID provider) const;
    bool isConfigured(ProviderID provider) const;
    void cancelPending(std::optional<ProviderID> except) const;
    /// Cancels what the others have pending, whether or not `provider` is available.
    void select(ProviderID provider, SettingsStore& settings) const;
};

} // namespace quillory
