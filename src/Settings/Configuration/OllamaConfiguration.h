#pragma once

#include "Support/NamedEnum.h"
#include "Support/Observation.h"
#include "Support/TaskSlot.h"
#include "Translation/Ollama/OllamaConfigurationValidator.h"
#include "Translation/TranslationServiceRegistry.h"

#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace quillory {

class SettingsStore;

/// The address and the model of the local server: checks what the user types before saving it, and keeps
/// the service registered for as long as the saved values are usable. What it tells is observable.
class OllamaConfiguration {
public:
    /// The raw value ends the key of the text that the editor shows.
    enum class Status {
        idle,
        checking,
        valid,
        invalidEndpoint,
        invalidModel,
        serverUnavailable,
        modelMissing,
        timeout,
        failed
    };
    using Factory = std::function<std::shared_ptr<TranslationService>(const OllamaOptions&)>;

    /// With the real validator and service.
    OllamaConfiguration(SettingsStore& settings, TranslationServiceRegistry& registry);
    OllamaConfiguration(SettingsStore& settings, TranslationServiceRegistry& registry,
                        std::shared_ptr<OllamaConfigurationValidating> validator, Factory factory);

    Status status() const { return m_status(); }
    /// As the user is typing them.
    QString address() const { return m_address(); }
    QString model() const { return m_model(); }
    bool isAvailable() const;

    void edit(QString address, QString model);
    /// Checks the typed values and, if they pass, saves them and selects the provider. False if they break
    /// the rules, so that no check has started.
    bool validateAndSave();
    void cancel();

private:
    /// What a check must find unchanged in the preferences when it ends.
    struct SavedValues {
        QUuid resetRevision;
        QString address;
        QString model;

        bool operator==(const SavedValues&) const = default;
    };

    SavedValues savedValues() const;
    std::optional<OllamaOptions> savedOptions() const;
    void reload();
    Task<> reloadIfChanged();
    Task<> check(OllamaOptions options, SavedValues savedAtStart, std::stop_token stop);
    void accept(const OllamaOptions& options);

    SettingsStore& m_settings;
    TranslationServiceRegistry& m_registry;
    std::shared_ptr<OllamaConfigurationValidating> m_validator;
    Factory m_factory;

    Observable<Status> m_status{Status::idle};
    Observable<QString> m_address;
    Observable<QString> m_model;
    /// What the registered service was built from.
    Observable<std::optional<OllamaOptions>> m_accepted;
    QUuid m_lastResetRevision;
    TaskSlot m_check;
    TaskSlot m_reload;
    Observation m_savedValuesWatch;
};

constexpr auto caseNames(OllamaConfiguration::Status)
{
    return std::array{"idle",         "checking",          "valid",        "invalidEndpoint",
                      "invalidModel", "serverUnavailable", "modelMissing", "timeout",
                      "failed"};
}

} // namespace quillory
