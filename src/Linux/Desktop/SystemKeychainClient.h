#pragma once

#include "Settings/Keychain/KeychainClient.h"

#include <chrono>

namespace quillory {

/// The desktop's keyring, through the Secret Service. An item is found by its attributes "service" and
/// "account" alone, and a new one goes into the default keyring. It never unlocks or creates a keyring,
/// since either would prompt the user.
class SystemKeychainClient final : public KeychainClient {
public:
    /// A call that the keyring has not answered within `timeout` is given up, as `notAvailable`.
    explicit SystemKeychainClient(std::chrono::milliseconds timeout = std::chrono::seconds(5))
        : m_timeout(timeout)
    {}

    Match copyMatching(const KeychainQuery& query, const std::stop_token& stop) override;
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       const std::stop_token& stop) override;
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data,
                          const std::stop_token& stop) override;
    KeychainStatus remove(const KeychainQuery& query, const std::stop_token& stop) override;

private:
    std::chrono::milliseconds m_timeout;
};

} // namespace quillory
