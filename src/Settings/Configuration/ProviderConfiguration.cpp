/*
 * Takes one provider's key through reading, checking, storing and deleting, with one operation at
 * a time in m_operation. load() and validateAndSave() both lead through passesCheck() to accept(),
 * which registers the service. Reading, checking and typing can be abandoned, but while m_isSaving
 * is set a write or delete runs to its end and other requests are refused. Status changes reach
 * observers at once, so related fields are set before the status that refers to them.
 */
#include "Settings/Configuration/ProviderConfiguration.h"

#include "Model/InstallationFault.h"
#include "Settings/SettingsStore.h"

namespace quillory {

namespace {

using Status = ProviderConfiguration::Status;

// Sorts a failed check by what the user can do about it. The quota status covers the rate limit
// error and the plain HTTP statuses 429 and 456, while a status such as 500 falls through to
// failed.
Status statusAfterFailedCheck(const ProviderKeyValidationController& validation)
{
    using Error = TranslationError;
    constexpr int deepLQuotaExceeded = 456;

    if (validation.state() == ProviderKeyValidationState::invalidKey)
        return Status::invalidKey;
    const std::optional<Error> failure = validation.failure();
    if (!failure)
        return Status::failed;
    if (failure->is<Error::RateLimited>() || failure == Error::httpStatus(429) ||
        failure == Error::httpStatus(deepLQuotaExceeded))
        return Status::quota;
    return failure->is<Error::Offline, Error::Timeout>() ? Status::offline : Status::failed;
}

struct KeychainFailure {
    Status status;
    /// For `libraryMissing`.
    QString missingLibrary;
};

/// What the key editor tells of a failure of the keychain store: a fault of the installation apart, which no
/// retry mends.
KeychainFailure keychainFailure(const std::exception_ptr& failure)
{
    // Rethrown so that the handlers can tell the exception's type.
    try {
        std::rethrow_exception(failure);
    } catch (const InstallationFault& fault) {
        if (fault.missingLibrary.isEmpty())
            return {Status::installationIncomplete};
        return {Status::libraryMissing, fault.missingLibrary};
    } catch (...) {
    }
    return {Status::keychainError};
}

/// Nothing where `operation` succeeds.
Task<std::optional<KeychainFailure>> failureOf(Task<> operation, std::stop_token stop)
{
    std::optional<KeychainFailure> failure;
    try {
        co_await operation;
    } catch (...) {
        failure = keychainFailure(std::current_exception());
    }
    // A cancelled operation throws here, so its caller never takes the cancellation for a keychain
    // failure.
    throwIfCancelled(stop);
    co_return failure;
}

} // namespace

ProviderConfiguration::ProviderConfiguration(ProviderID provider, SettingsStore& settings,
                                             TranslationServiceRegistry& registry, Credentials credentials,
                                             std::shared_ptr<ProviderKeyValidating> validator,
                                             Factory factory)
    : m_provider(provider)
    , m_settings(settings)
    , m_registry(registry)
    , m_credentials(std::move(credentials))
    , m_validation(provider, std::move(validator))
    , m_factory(std::move(factory))
{}

bool ProviderConfiguration::load()
{
    if (m_isLoaded || isSaving())
        return false;
    cancel();
    m_isLoaded = true;
    m_operation.start([this](std::stop_token stop) { return acceptStored(std::move(stop)); });
    m_status = Status::loading;
    return true;
}

bool ProviderConfiguration::retryLoad()
{
    // Installation faults have statuses of their own and so are not retried. load() still refuses
    // if the stored key has been read, as when a later save was what failed.
    if (status() != Status::keychainError || m_candidate)
        return false;
    return load();
}

void ProviderConfiguration::edit(const QString& text)
{
    if (isSaving())
        return;
    abandonOperation();
    // Clearing the field removes the candidate, so validateAndSave() falls back to the stored key
    // that has not been accepted.
    m_candidate = text.isEmpty() ? std::nullopt : std::optional(ProviderAPIKey(text));
    m_validation.edit(text);
    // This concerns the typed text. A key accepted earlier keeps its service, and isAvailable()
    // stays true.
    m_status = Status::missing;
}

bool ProviderConfiguration::validateAndSave()
{
    const std::optional<ProviderAPIKey> key = m_candidate ? m_candidate : m_unacceptedKey;
    if (isSaving() || !key)
        return false;
    abandonOperation();
    m_operation.start(
        [this, key = *key](std::stop_token stop) { return saveIfAccepted(key, std::move(stop)); });
    m_status = Status::validating;
    return true;
}

bool ProviderConfiguration::deleteKey()
{
    if (isSaving())
        return false;
    // Must come before m_isSaving is set, because cancel() leaves the operation running once it
    // is.
    cancel();
    m_operation.start([this](std::stop_token stop) { return removeStored(std::move(stop)); });
    // Set here and not in the task, so that nothing else can start before the task gets to run.
    // removeStored() clears it.
    m_isSaving = true;
    return true;
}

void ProviderConfiguration::select()
{
    if (isAvailable())
        m_settings.provider = m_provider;
}

void ProviderConfiguration::cancel()
{
    // Counted even during a write, which can't be stopped: saveIfAccepted() compares the count
    // when the write is over.
    ++m_revision;
    if (isSaving())
        return;
    abandonOperation();
    m_status = isAvailable() ? Status::valid : Status::missing;
}

// Unlike cancel() it leaves the status alone. Observers hear of every change at once, and an editor that
// heard "valid" between two keystrokes would put its field away.
void ProviderConfiguration::abandonOperation()
{
    // The stored key was not read to the end, so a later load() must be allowed to try again.
    if (status() == Status::loading)
        m_isLoaded = false;
    m_operation.cancel();
    m_validation.cancel();
}

Task<> ProviderConfiguration::acceptStored(std::stop_token stop)
{
    std::optional<ProviderAPIKey> key;
    try {
        key = co_await m_credentials->key(m_provider, stop);
    } catch (...) {
        // Whoever cancelled has set the state already, and a late failure must not overwrite it.
        throwIfCancelled(stop);
        // The keyring may be back by the time the key editor shows, which then reads again.
        m_isLoaded = false;
        const auto [status, missingLibrary] = keychainFailure(std::current_exception());
        tellFailure(status, missingLibrary);
        co_return;
    }
    throwIfCancelled(stop);
    if (!key) {
        markMissing();
        co_return;
    }

    // Kept before the check, so that a stored key that fails it, for instance offline, can be
    // tried again without being typed again.
    m_unacceptedKey = key;
    m_maskedKey = key->masked();
    if (co_await passesCheck(*key, stop))
        accept(*key);
}

Task<> ProviderConfiguration::saveIfAccepted(ProviderAPIKey key, std::stop_token stop)
{
    if (!co_await passesCheck(key, stop))
        co_return;

    // If the count is 4 here and cancel() makes it 5 during the write, the key is still accepted,
    // since the keychain now holds it, but the provider is not selected.
    const unsigned revision = m_revision;
    // From here on cancel() no longer stops the task, so it reaches the line that clears the flag.
    m_isSaving = true;
    m_status = Status::saving;
    const auto failure = co_await failureOf(m_credentials->save(key, m_provider, stop), stop);
    if (!failure) {
        const bool isStillWanted = m_revision == revision;
        accept(key);
        if (isStillWanted)
            select();
    } else {
        tellFailure(failure->status, failure->missingLibrary);
    }
    m_isSaving = false;
}

Task<bool> ProviderConfiguration::passesCheck(ProviderAPIKey key, std::stop_token stop)
{
    throwIfCancelled(stop);
    // A stored key has not come through edit(), so the controller is given the key here in either
    // case.
    m_validation.edit(key.value());
    const std::optional<Continuation<>> check = m_validation.validate();
    // No check was started, which counts as an invalid key.
    if (!check) {
        m_status = Status::invalidKey;
        co_return false;
    }
    m_status = Status::validating;
    co_await check->wait(stop);
    if (m_validation.state() == ProviderKeyValidationState::valid)
        co_return true;
    m_status = statusAfterFailedCheck(m_validation);
    co_return false;
}

Task<> ProviderConfiguration::removeStored(std::stop_token stop)
{
    const auto failure = co_await failureOf(m_credentials->deleteKey(m_provider, stop), stop);
    if (!failure) {
        // All of this waits for the keychain to succeed. After a failed delete the key is still
        // stored, and its service stays in use.
        m_registry.unregister(rawValue(m_provider));
        m_candidate.reset();
        m_unacceptedKey.reset();
        m_validation.edit({});
        m_isAvailable = false;
        m_maskedKey = std::nullopt;
        markMissing();
    } else {
        tellFailure(failure->status, failure->missingLibrary);
    }
    m_isSaving = false;
}

void ProviderConfiguration::accept(const ProviderAPIKey& key)
{
    // Registered before m_isAvailable turns true, so that an observer who selects the provider at
    // once finds its service.
    m_registry.registerService(m_factory(key));
    m_candidate.reset();
    m_unacceptedKey.reset();
    m_isAvailable = true;
    m_maskedKey = key.masked();
    m_status = Status::valid;
}

void ProviderConfiguration::tellFailure(Status status, const QString& missingLibrary)
{
    // Set before the status, so that an observer told of libraryMissing can already read the name.
    m_missingLibrary = missingLibrary;
    m_status = status;
}

void ProviderConfiguration::markMissing()
{
    m_status = Status::missing;
    // Also reached when load() finds no stored key, so the preferences don't go on naming a
    // provider without a service.
    if (m_settings.provider() == m_provider)
        m_settings.provider = ProviderID::google;
}

} // namespace quillory
