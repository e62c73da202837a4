#include "Linux/Desktop/SystemKeychainClient.h"

#include "Linux/Desktop/OwnModule.h"
#include "Linux/Desktop/SecretServiceSearch.h"
#include "Linux/Modules/SecretService/SecretServiceModule.h"
#include "Support/CallBudget.h"

namespace quillory {

namespace {

/// Stands in for libsecret where its module can't be opened, so that the settings say why no key is there:
/// the keyring may be fine, and no retry will mend what is missing.
class UnavailableKeyring final : public KeychainClient {
public:
    explicit UnavailableKeyring(InstallationFault fault) : m_fault(std::move(fault)) {}

    Match copyMatching(const KeychainQuery&, const std::stop_token&) override { throw m_fault; }
    KeychainStatus add(const KeychainQuery&, const QByteArray&, const std::stop_token&) override
    {
        throw m_fault;
    }
    KeychainStatus update(const KeychainQuery&, const QByteArray&, const std::stop_token&) override
    {
        throw m_fault;
    }
    KeychainStatus remove(const KeychainQuery&, const std::stop_token&) override { throw m_fault; }

private:
    InstallationFault m_fault;
};

/// A step that the end of the time has cut short fails in a way of its own, as a cancelled call or a missing
/// reply. To the caller it is a keyring that did not answer.
KeychainStatus within(const CallBudget& budget, KeychainStatus status)
{
    return budget.hasRunOut() && status != KeychainStatus::success ? KeychainStatus::notAvailable : status;
}

} // namespace

SystemKeychainClient::SystemKeychainClient(std::chrono::milliseconds timeout,
                                           std::shared_ptr<BlockingClock> clock)
    : m_timeout(timeout)
    , m_clock(std::move(clock))
{}

SystemKeychainClient::~SystemKeychainClient() = default;

KeychainClient& SystemKeychainClient::libsecret()
{
    std::call_once(m_opening, [this] {
        using namespace SecretServiceModule;
        try {
            m_libsecret.reset(ownModuleFunction<NewClient>(name, newClient)());
        } catch (const InstallationFault& fault) {
            m_libsecret = std::make_unique<UnavailableKeyring>(fault);
        }
    });
    return *m_libsecret;
}

KeychainClient::Match SystemKeychainClient::copyMatching(const KeychainQuery& query,
                                                         const std::stop_token& stop)
{
    const CallBudget budget(*m_clock, m_timeout, stop);
    if (const auto absence = absenceOfItem(query, budget.token()))
        return {*absence, std::nullopt};
    Match match = libsecret().copyMatching(query, budget.token());
    match.status = within(budget, match.status);
    return match;
}

KeychainStatus SystemKeychainClient::add(const KeychainQuery& query, const QByteArray& data,
                                         const std::stop_token& stop)
{
    const CallBudget budget(*m_clock, m_timeout, stop);
    return within(budget, libsecret().add(query, data, budget.token()));
}

KeychainStatus SystemKeychainClient::update(const KeychainQuery& query, const QByteArray& data,
                                            const std::stop_token& stop)
{
    const CallBudget budget(*m_clock, m_timeout, stop);
    return within(budget, libsecret().update(query, data, budget.token()));
}

KeychainStatus SystemKeychainClient::remove(const KeychainQuery& query, const std::stop_token& stop)
{
    const CallBudget budget(*m_clock, m_timeout, stop);
    return within(budget, libsecret().remove(query, budget.token()));
}

} // namespace quillory
