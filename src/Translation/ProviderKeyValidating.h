#pragma once

#include "Model/ProviderAPIKey.h"
#include "Model/ProviderID.h"
#include "Support/Task.h"

namespace quillory {

/// Tries an API key with its provider.
class ProviderKeyValidating {
public:
    virtual ~ProviderKeyValidating() = default;

    /// Returns if the key is accepted and throws TranslationError::invalidAPIKey() if it is rejected; any
    /// other error means that the check did not complete. The caller keeps the validator alive meanwhile.
    virtual Task<> validate(ProviderAPIKey key, ProviderID provider, std::stop_token stop) = 0;
};

} // namespace quillory
