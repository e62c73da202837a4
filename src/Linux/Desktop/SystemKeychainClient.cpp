#include "Linux/Desktop/SystemKeychainClient.h"

#include "Linux/Desktop/OwnModule.h"
#include "Linux/Desktop/SecretServiceSearch.h"
#include "Linux/Modules/SecretService/SecretServiceModule.h"

namespace quillory {

namespace {

/// Stands in for libsecret where its module can't be opened, so that the settings say why no key is there:
/// the keyring may be fine, and no retry will mend the installation.
class UnavailableKeyring final : public KeychainClient {
public:
    Match copyMatching(const KeychainQuery&, const std::stop_token&) override
    {
        return {KeychainStatus::installationIncomplete, std::nullopt};
    }
    KeychainStatus add(const KeychainQuery&, const QByteArray&, const std::stop_token&) override
    {
        return KeychainStatus::installationIncomplete;
    }
    KeychainStatus update(const KeychainQuery&, const QByteArray&, const std::stop_token&) override
    {
        return KeychainStatus::installationIncomplete;
    }
    KeychainStatus remove(const KeychainQuery&, const std::stop_token&) override
    {
        return KeychainStatus::installationIncomplete;
    }
};

} // namespace

SystemKeychainClient::SystemKeychainClient(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

SystemKeychainClient::~SystemKeychainClient() = default;

KeychainClient& SystemKeychainClient::libsecret()
{
    std::call_once(m_opening, [this] {
        using namespace SecretServiceModule;
        if (auto* const make = ownModuleFunction<NewClient>(name, newClient))
            m_libsecret.reset(make(m_timeout.count()));
        else
            m_libsecret = std::make_unique<UnavailableKeyring>();
    });
    return *m_libsecret;
}

KeychainClient::Match SystemKeychainClient::copyMatching(const KeychainQuery& query,
                                                         const std::stop_token& stop)
{
    if (const auto absence = absenceOfItem(query, stop, m_timeout))
        return {*absence, std::nullopt};
    return libsecret().copyMatching(query, stop);
}

KeychainStatus SystemKeychainClient::add(const KeychainQuery& query, const QByteArray& data,
                                         const std::stop_token& stop)
{
    return libsecret().add(query, data, stop);
}

KeychainStatus SystemKeychainClient::update(const KeychainQuery& query, const QByteArray& data,
                                            const std::stop_token& stop)
{
    return libsecret().update(query, data, stop);
}

KeychainStatus SystemKeychainClient::remove(const KeychainQuery& query, const std::stop_token& stop)
{
    return libsecret().remove(query, stop);
}

} // namespace quillory
