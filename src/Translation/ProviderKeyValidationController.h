#pragma once

#include "Model/TranslationError.h"
#include "Support/Continuation.h"
#include "Support/NamedEnum.h"
#include "Support/Observable.h"
#include "Support/TaskSlot.h"
#include "Translation/ProviderKeyValidating.h"

#include <memory>
#include <optional>

namespace quillory {

enum class ProviderKeyValidationState { idle, validating, valid, invalidKey, failed };

constexpr auto caseNames(ProviderKeyValidationState)
{
    return std::array{"idle", "validating", "valid", "invalidKey", "failed"};
}

/// Tries one provider's keys, one at a time, and drops the outcome of a check that was superseded.
class ProviderKeyValidationController {
public:
    ProviderKeyValidationController(ProviderID provider, std::shared_ptr<ProviderKeyValidating> validator);

    ProviderKeyValidationState state() const { return m_state(); }
    /// Behind a failed check: a rate limit, an HTTP status, no network or a time-out. Else nothing.
    std::optional<TranslationError> failure() const { return m_failure(); }
    std::optional<QString> maskedKey() const { return m_maskedKey(); }

    void edit(const QString& text);
    /// Starts a check, unless the key is blank or the provider takes none. What it returns is resumed once
    /// the check has ended, however it does.
    std::optional<Continuation<>> validate();
    void cancel();

private:
    Task<> check(ProviderAPIKey key, std::stop_token stop);

    ProviderID m_provider;
    std::shared_ptr<ProviderKeyValidating> m_validator;
    Observable<ProviderKeyValidationState> m_state{ProviderKeyValidationState::idle};
    Observable<std::optional<TranslationError>> m_failure;
    Observable<std::optional<QString>> m_maskedKey;
    std::optional<ProviderAPIKey> m_key;
    Continuation<> m_ended;
    TaskSlot m_task;
};

} // namespace quillory
