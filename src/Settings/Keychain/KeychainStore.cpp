/*
 * Runs every keychain access as a job on one serial queue, where the blocking client does the work
 * and its status becomes a result or a KeychainStoreError. Reads obey the caller's stop token,
 * while writes and deletes obey m_givingUp, which the destructor triggers. The jobs hold the
 * client and their arguments by value and do not touch the store itself.
 */
#include "Settings/Keychain/KeychainStore.h"

#include "Support/Clock.h"
#include "Support/Unicode.h"

namespace quillory {

namespace {

using Kind = KeychainStoreError::Kind;

constexpr Duration timeToFinishWriting = 2s;

KeychainQuery identity(ProviderID provider)
{
    if (!needsAPIKey(provider))
        throw KeychainStoreError{Kind::unsupportedProvider};
    return {.service = "app.quillory.mac.provider." + rawValue(provider), .account = "api-key"};
}

void check(KeychainStatus status)
{
    switch (status) {
    case KeychainStatus::success:
        return;
    case KeychainStatus::interactionNotAllowed:
    case KeychainStatus::authFailed:
        throw KeychainStoreError{Kind::accessDenied, status};
    case KeychainStatus::notAvailable:
        throw KeychainStoreError{Kind::unavailable, status};
    // itemNotFound ends up here too, so callers for which a missing item is no failure sort it out
    // before they call this.
    default:
        throw KeychainStoreError{Kind::unexpectedStatus, status};
    }
}

} // namespace

KeychainStore::~KeychainStore()
{
    // The order matters: a stop requested first would cut short a save still under way. Waiting
    // gives it up to two seconds, and the stop then releases a call that hangs.
    m_queue.waitUntilIdle(timeToFinishWriting);
    m_givingUp.request_stop();
}

Task<std::optional<ProviderAPIKey>> KeychainStore::key(ProviderID provider, std::stop_token stop)
{
    auto read = [client = m_client, provider, stop]() -> std::optional<ProviderAPIKey> {
        const auto [status, data] = client->copyMatching(identity(provider), stop);
        if (status == KeychainStatus::itemNotFound)
            return std::nullopt;
        check(status);
        // Absent data is treated as empty and ends as invalidData, not as a missing key.
        const auto text = unicode::decodeUtf8(data.value_or(QByteArray()));
        if (!text || text->isEmpty())
            throw KeychainStoreError{Kind::invalidData};
        return ProviderAPIKey(*text);
    };
    return m_queue.run(std::move(read), std::move(stop));
}

Task<> KeychainStore::save(ProviderAPIKey key, ProviderID provider, std::stop_token stop)
{
    auto write = [client = m_client, key = std::move(key), provider, giveUp = m_givingUp.get_token()] {
        const KeychainQuery query = identity(provider);
        if (unicode::isBlank(key.value()))
            throw KeychainStoreError{Kind::emptyKey};
        const QByteArray data = key.value().toUtf8();
        // Updating first replaces an existing key in place, and add() is needed only where there
        // is none. The second update is the last attempt, and its status stands.
        KeychainStatus status = client->update(query, data, giveUp);
        if (status == KeychainStatus::itemNotFound) {
            status = client->add(query, data, giveUp);
            // Somebody else has made the item in between.
            if (status == KeychainStatus::duplicateItem)
                status = client->update(query, data, giveUp);
        }
        check(status);
    };
    return m_queue.run(std::move(write), std::move(stop));
}

Task<> KeychainStore::deleteKey(ProviderID provider, std::stop_token stop)
{
    auto remove = [client = m_client, provider, giveUp = m_givingUp.get_token()] {
        if (const KeychainStatus status = client->remove(identity(provider), giveUp);
            status != KeychainStatus::itemNotFound)
            check(status);
    };
    return m_queue.run(std::move(remove), std::move(stop));
}

} // namespace quillory
