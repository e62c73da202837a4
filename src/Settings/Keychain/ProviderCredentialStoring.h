#pragma once

#include "Model/ProviderAPIKey.h"
#include "Model/ProviderID.h"
#include "Support/Task.h"

#include <optional>

namespace quillory {

/// Where the providers' API keys are kept. Every operation throws KeychainStoreError, or InstallationFault
/// where the program can't reach the keychain at all.
class ProviderCredentialStoring {
public:
    virtual ~ProviderCredentialStoring() = default;

    virtual Task<std::optional<ProviderAPIKey>> key(ProviderID provider, std::stop_token stop) = 0;
    /// Cancelling a write or a delete ends the wait for it, not the operation.
    virtual Task<> save(ProviderAPIKey key, ProviderID provider, std::stop_token stop) = 0;
    /// A key that is not there counts as deleted.
    virtual Task<> deleteKey(ProviderID provider, std::stop_token stop) = 0;
};

} // namespace quillory
