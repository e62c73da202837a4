/*
 * Holds provider keys in a map behind one shared verdict. Reading, saving and deleting each wait
 * for it before they touch the map, so a wait that throws leaves the keys as they were.
 */
#pragma once

#include "Settings/Keychain/ProviderCredentialStoring.h"
#include "support/Verdict.h"

#include <QMap>

namespace quillory {

/// Keeps keys in memory.
class FakeCredentialStore final : public ProviderCredentialStoring {
public:
    Task<std::optional<ProviderAPIKey>> key(ProviderID provider, std::stop_token stop) override
    {
        co_await verdict.wait(stop);
        // Checking for the entry first keeps a missing key apart from one stored as an empty
        // string.
        co_return keys.contains(provider) ? std::optional(ProviderAPIKey(keys[provider])) : std::nullopt;
    }
    Task<> save(ProviderAPIKey key, ProviderID provider, std::stop_token stop) override
    {
        co_await verdict.wait(stop);
        keys[provider] = key.value();
    }
    Task<> deleteKey(ProviderID provider, std::stop_token stop) override
    {
        co_await verdict.wait(stop);
        keys.remove(provider);
    }

    Verdict verdict;
    QMap<ProviderID, QString> keys;
};

} // namespace quillory
