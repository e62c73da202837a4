#pragma once

#include "Settings/Keychain/ProviderCredentialStoring.h"
#include "Support/NamedEnum.h"
#include "Support/Observable.h"
#include "Support/TaskSlot.h"
#include "Translation/ProviderKeyValidationController.h"
#include "Translation/TranslationServiceRegistry.h"

#include <functional>
#include <memory>

namespace quillory {

class SettingsStore;

/// The API key of one provider: reads it from the keychain, tries it before accepting it, and keeps the
/// provider's service registered for as long as a key is accepted. What it tells is observable.
class ProviderConfiguration {
public:
    /// The raw value ends the key of the text that the editor shows.
    enum class Status {
        missing,
        loading,
        validating,
        saving,
        valid,
        invalidKey,
        offline,
        quota,
        failed,
        keychainError,
        /// The keychain can't be reached, because the program is missing some of its files.
        installationIncomplete,
        /// The keychain can't be reached, because the system lacks a library: missingLibrary() names it.
        libraryMissing
    };
    using Factory = std::function<std::shared_ptr<TranslationService>(const ProviderAPIKey&)>;
    using Credentials = std::shared_ptr<ProviderCredentialStoring>;

    /// With the provider's real validator and service.
    static ProviderConfiguration deepl(SettingsStore& settings, TranslationServiceRegistry& registry,
                                       Credentials credentials);
    static ProviderConfiguration openai(SettingsStore& settings, TranslationServiceRegistry& registry,
                                        Credentials credentials);
    static ProviderConfiguration claude(SettingsStore& settings, TranslationServiceRegistry& registry,
                                        Credentials credentials);

    ProviderConfiguration(ProviderID provider, SettingsStore& settings, TranslationServiceRegistry& registry,
                          Credentials credentials, std::shared_ptr<ProviderKeyValidating> validator,
                          Factory factory);

    ProviderID provider() const { return m_provider; }
    Status status() const { return m_status(); }
    /// A key is accepted and the service is registered.
    bool isAvailable() const { return m_isAvailable(); }
    /// Of the stored key, accepted or not.
    std::optional<QString> maskedKey() const { return m_maskedKey(); }
    /// A write or a delete is under way. It runs to its end, and nothing else can start meanwhile.
    bool isSaving() const { return m_isSaving(); }
    /// As the loader names it, while the status is `libraryMissing`.
    QString missingLibrary() const { return m_missingLibrary(); }

    // Those that return a bool tell whether they have started anything.

    /// Reads the stored key and tries it, once, unless the keychain failed.
    bool load();
    /// Reads the stored key again if the keychain failed to give it and nothing has been typed since: the
    /// keychain may be back. Cheap where it is not needed.
    bool retryLoad();
    /// Takes the text of the key editor as the candidate.
    void edit(const QString& text);
    /// Tries the candidate and, if it passes, stores it and selects the provider. Without a candidate it
    /// tries a stored key again that has not been accepted.
    bool validateAndSave();
    bool deleteKey();
    /// Selects the provider if it is available.
    void select();
    void cancel();

private:
    void abandonOperation();
    Task<> acceptStored(std::stop_token stop);
    Task<> saveIfAccepted(ProviderAPIKey key, std::stop_token stop);
    Task<bool> passesCheck(ProviderAPIKey key, std::stop_token stop);
    Task<> removeStored(std::stop_token stop);
    void accept(const ProviderAPIKey& key);
    void markMissing();
    void tellFailure(Status status, const QString& missingLibrary);

    ProviderID m_provider;
    SettingsStore& m_settings;
    TranslationServiceRegistry& m_registry;
    Credentials m_credentials;
    ProviderKeyValidationController m_validation;
    Factory m_factory;

    Observable<Status> m_status{Status::missing};
    Observable<bool> m_isAvailable{false};
    Observable<std::optional<QString>> m_maskedKey;
    Observable<bool> m_isSaving{false};
    Observable<QString> m_missingLibrary;
    std::optional<ProviderAPIKey> m_candidate;
    /// The stored key for as long as no key has passed its check.
    std::optional<ProviderAPIKey> m_unacceptedKey;
    bool m_isLoaded = false;
    /// Counts the cancellations, which a write notices only when it is over.
    unsigned m_revision = 0;
    TaskSlot m_operation;
};

constexpr auto caseNames(ProviderConfiguration::Status)
{
    return std::array{"missing",
                      "loading",
                      "validating",
                      "saving",
                      "valid",
                      "invalidKey",
                      "offline",
                      "quota",
                      "failed",
                      "keychainError",
                      "installationIncomplete",
                      "libraryMissing"};
}

} // namespace quillory
