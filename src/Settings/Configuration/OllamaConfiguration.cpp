/*
 * Keeps three things in step: the typed address and model, the saved ones, and the registered
 * service. validateAndSave() starts check(), which saves and accepts the typed values if they pass
 * and the preferences haven't changed meanwhile. A watch on the saved values runs
 * reloadIfChanged() on a later turn, so that a change made elsewhere replaces the typed text and
 * the service. Whatever starts anew cancels the running check first.
 */
#include "Settings/Configuration/OllamaConfiguration.h"

#include "Settings/SettingsStore.h"
#include "Translation/Ollama/OllamaTranslationService.h"

namespace quillory {

namespace {

using Status = OllamaConfiguration::Status;

// Errors without a status of their own, and those that aren't about the local server, end as
// failed.
Status statusAfter(const TranslationError& error)
{
    if (error.is<TranslationError::Timeout>())
        return Status::timeout;
    if (error.is<TranslationError::LocalServerUnavailable>())
        return Status::serverUnavailable;
    return error.is<TranslationError::LocalModelMissing>() ? Status::modelMissing : Status::failed;
}

} // namespace

OllamaConfiguration::OllamaConfiguration(SettingsStore& settings, TranslationServiceRegistry& registry)
    : OllamaConfiguration(
          settings, registry, std::make_shared<OllamaConfigurationValidator>(),
          [](const OllamaOptions& options) { return std::make_shared<OllamaTranslationService>(options); })
{}

OllamaConfiguration::OllamaConfiguration(SettingsStore& settings, TranslationServiceRegistry& registry,
                                         std::shared_ptr<OllamaConfigurationValidating> validator,
                                         Factory factory)
    : m_settings(settings)
    , m_registry(registry)
    , m_validator(std::move(validator))
    , m_factory(std::move(factory))
{
    // Registers the service for values saved earlier, before the watch below exists to report a
    // change.
    reload();
    // On a later turn, when whoever is writing has written both values.
    const auto reloadSoon = [this](const SavedValues&) {
        m_reload.start([this](const std::stop_token&) { return reloadIfChanged(); });
    };
    m_savedValuesWatch = Observation(onChange([this] { return savedValues(); }, reloadSoon));
}

bool OllamaConfiguration::isAvailable() const
{
    // The first test matters when nothing is accepted and the saved values are unusable: both
    // sides are then empty and would compare equal. The second makes the answer false as soon as
    // the saved values change, even before the reload.
    return m_accepted() && m_accepted() == savedOptions();
}

void OllamaConfiguration::edit(QString address, QString model)
{
    cancel();
    m_address = std::move(address);
    m_model = std::move(model);
    m_status = Status::idle;
}

bool OllamaConfiguration::validateAndSave()
{
    cancel();
    try {
        // The OllamaOptions constructor throws on values that break the rules. It runs while the
        // captures are built, before start() is called, so the handler below can report that no
        // check has begun. The saved values are captured here too, for check() to compare at its
        // end.
        m_check.start([this, options = OllamaOptions(address(), model()), saved = savedValues()](
                          std::stop_token stop) { return check(options, saved, std::move(stop)); });
    } catch (const OllamaConfigurationError& error) {
        m_status = error == OllamaConfigurationError::invalidEndpoint ? Status::invalidEndpoint
                                                                      : Status::invalidModel;
        return false;
    }
    m_status = Status::checking;
    return true;
}

void OllamaConfiguration::cancel()
{
    m_check.cancel();
    // A result already on show, such as valid or timeout, stays.
    if (status() == Status::checking)
        m_status = Status::idle;
}

OllamaConfiguration::SavedValues OllamaConfiguration::savedValues() const
{
    return {m_settings.resetRevision(), m_settings.ollamaEndpoint(), m_settings.ollamaModel()};
}

std::optional<OllamaOptions> OllamaConfiguration::savedOptions() const
{
    try {
        return OllamaOptions(m_settings.ollamaEndpoint(), m_settings.ollamaModel());
    } catch (const OllamaConfigurationError&) {
        return std::nullopt;
    }
}

void OllamaConfiguration::reload()
{
    // Remembered so that reloadIfChanged() notices a reset even where it leaves the saved options
    // equal to the accepted ones. The typed text must give way then too.
    m_lastResetRevision = m_settings.resetRevision();
    edit(m_settings.ollamaEndpoint(), m_settings.ollamaModel());
    if (const auto options = savedOptions()) {
        accept(*options);
        return;
    }
    // The saved values are unusable, so the service goes, and a selection that relied on it moves
    // to Google.
    m_registry.unregister(rawValue(ProviderID::ollama));
    m_accepted = std::nullopt;
    if (m_settings.provider() == ProviderID::ollama)
        m_settings.provider = ProviderID::google;
}

Task<> OllamaConfiguration::reloadIfChanged()
{
    // Where neither has changed, the text being typed is left alone.
    if (m_lastResetRevision != m_settings.resetRevision() || m_accepted() != savedOptions())
        reload();
    co_return;
}

Task<> OllamaConfiguration::check(OllamaOptions options, SavedValues savedAtStart, std::stop_token stop)
{
    const auto validator = m_validator; // It must outlive a check that outlives this model.
    std::optional<Status> failure;
    try {
        co_await validator->validate(options, stop);
    } catch (const CancellationError&) {
        failure = Status::idle;
    } catch (const TranslationError& error) {
        failure = statusAfter(error);
    } catch (...) {
        failure = Status::failed;
    }
    // A check cancelled by edit() or by a newer check must not touch the status, whatever error it
    // ended with. Nothing below suspends, so no cancellation can come between this test and the
    // writes.
    throwIfCancelled(stop);

    if (failure) {
        // After a reset the typed values that failed are no longer the ones to report on.
        if (m_settings.resetRevision() == savedAtStart.resetRevision)
            m_status = *failure;
    } else if (savedValues() == savedAtStart) {
        // Reached if the preferences are as they were at the start. Had another model been saved
        // during the check, this result would be dropped instead of overwriting it.
        m_settings.ollamaEndpoint = options.endpoint.url.toString(QUrl::FullyEncoded);
        m_settings.ollamaModel = options.model;
        accept(options);
        // Selected last, when the service is already registered.
        m_settings.provider = ProviderID::ollama;
    }
}

void OllamaConfiguration::accept(const OllamaOptions& options)
{
    m_registry.registerService(m_factory(options));
    m_accepted = options;
    m_status = Status::valid;
}

} // namespace quillory
