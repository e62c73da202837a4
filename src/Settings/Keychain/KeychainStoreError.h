#pragma once

#include "Settings/Keychain/KeychainClient.h"

namespace quillory {

struct KeychainStoreError {
    enum class Kind {
        accessDenied,
        unavailable,
        unexpectedStatus,
        unsupportedProvider,
        emptyKey,
        invalidData
    };

    Kind kind;
    /// What the keychain answered, for the first three kinds.
    std::optional<KeychainStatus> status;

    bool operator==(const KeychainStoreError&) const = default;
};

} // namespace quillory
