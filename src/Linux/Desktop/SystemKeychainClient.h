#pragma once

#include "Settings/Keychain/KeychainClient.h"
#include "Support/BlockingClock.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace quillory {

/// The desktop's keyring, through the Secret Service. An item is found by its attributes "service" and
/// "account" alone, and a new one goes into the default keyring. It never unlocks or creates a keyring,
/// since either would prompt the user.
///
/// Most users keep no key, and the bus alone can tell that there is none. Everything else goes through
/// libsecret, in a module of its own that is opened only then.
class SystemKeychainClient final : public KeychainClient {
public:
    /// A call that the keyring has not answered within `timeout`, all its steps together, is given up, as
    /// `notAvailable`.
    explicit SystemKeychainClient(
        std::chrono::milliseconds timeout = std::chrono::seconds(5),
        std::shared_ptr<BlockingClock> clock = std::make_shared<SteadyBlockingClock>());
    ~SystemKeychainClient() override;

    Match copyMatching(const KeychainQuery& query, const std::stop_token& stop) override;
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       const std::stop_token& stop) override;
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data,
                          const std::stop_token& stop) override;
    KeychainStatus remove(const KeychainQuery& query, const std::stop_token& stop) override;

private:
    KeychainClient& libsecret();

    std::chrono::milliseconds m_timeout;
    std::shared_ptr<BlockingClock> m_clock;
    std::once_flag m_opening;
    std::unique_ptr<KeychainClient> m_libsecret;
};

} // namespace quillory
