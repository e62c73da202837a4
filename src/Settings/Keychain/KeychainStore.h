#pragma once

#include "Settings/Keychain/KeychainClient.h"
#include "Settings/Keychain/KeychainStoreError.h"
#include "Settings/Keychain/ProviderCredentialStoring.h"
#include "Support/Worker.h"

#include <memory>

namespace quillory {

/// Keeps each provider's key in one keychain item. Its calls run off the main thread, one at a time.
class KeychainStore final : public ProviderCredentialStoring {
public:
    explicit KeychainStore(std::shared_ptr<KeychainClient> client) : m_client(std::move(client)) {}
    /// Lets a write or a delete finish, unless the keychain hangs.
    ~KeychainStore() override;

    Task<std::optional<ProviderAPIKey>> key(ProviderID provider, std::stop_token stop) override;
    Task<> save(ProviderAPIKey key, ProviderID provider, std::stop_token stop) override;
    Task<> deleteKey(ProviderID provider, std::stop_token stop) override;

private:
    std::shared_ptr<KeychainClient> m_client;
    /// Stops writes and deletes, which the cancellation of their callers does not.
    std::stop_source m_givingUp;
    SerialQueue m_queue;
};

} // namespace quillory
