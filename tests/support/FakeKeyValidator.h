/*
 * Records each key it is asked about and leaves the result to a verdict.
 */
#pragma once

#include "Translation/ProviderKeyValidating.h"
#include "support/Verdict.h"

#include <QStringList>

namespace quillory {

class FakeKeyValidator final : public ProviderKeyValidating {
public:
    Task<> validate(ProviderAPIKey key, ProviderID, std::stop_token stop) override
    {
        // This is no coroutine, so the key is noted at the call, before anyone awaits the task.
        triedKeys.append(key.value());
        return verdict.wait(std::move(stop));
    }

    Verdict verdict;
    QStringList triedKeys;
};

} // namespace quillory
