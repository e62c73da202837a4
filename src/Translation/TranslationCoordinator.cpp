/*
 * Turns a text into a request and runs that through one provider, then perhaps a second.
 * prepareRequest() normalises and checks the text and settles the direction. execute() joins the
 * caller's stop token and the time limit in one stop source and passes the job to
 * performTranslateWithFallback(), which picks the service and judges by the error whether
 * performGoogleFallback() gets a turn. Both reach the service through performWithRetries(). Back
 * in execute(), a stop is put down either to the caller or to the clock.
 */
#include "Translation/TranslationCoordinator.h"

#include "Support/Unicode.h"
#include "Translation/TranslationDirectionResolver.h"
#include "Translation/UnavailableTranslationService.h"

#include <QScopeGuard>
#include <algorithm>

namespace quillory {

namespace {

QString capitalized(const QString& text)
{
    // Each run of letters and digits gets a capital, so "my-service" becomes "My-Service".
    QString result = text.toLower();
    bool startsWord = true;
    for (QChar& unit : result) {
        if (startsWord)
            unit = unit.toUpper();
        startsWord = !unit.isLetterOrNumber();
    }
    return result;
}

/// Whether the text or its languages are at fault, so that no other provider should be troubled with it.
bool blamesRequest(const TranslationError& error)
{
    using Error = TranslationError;
    return error.is<Error::TextTooLong, Error::UnsupportedLanguage, Error::EmptyInput>();
}

Task<> stopAfter(Clock& clock, Duration limit, std::stop_source work)
{
    // The copies of a stop_source share one state, so this timer signals execute()'s work without
    // referring to its frame. The sleep gets the same token, so that finished work also ends the
    // timer.
    co_await clock.sleep(limit, work.get_token());
    work.request_stop();
}

} // namespace

TranslationCoordinator::TranslationCoordinator(const TranslationRegistryProviding& registry,
                                               const LanguageDetecting& languageDetector,
                                               ConfigurationProvider configurationProvider,
                                               DiagnosticStore* diagnostics, Clock& clock,
                                               Duration operationTimeout)
    : m_registry(registry)
    , m_languageDetector(languageDetector)
    , m_configurationProvider(std::move(configurationProvider))
    , m_diagnostics(diagnostics)
    , m_clock(clock)
    , m_operationTimeout(operationTimeout)
{}

std::shared_ptr<TranslationService> TranslationCoordinator::activeService() const
{
    const TranslationPipelineConfiguration config = m_configurationProvider();
    if (Service own = m_registry.service(config.provider))
        return own;
    if (Service google = m_registry.service(ProviderID::google); google && config.fallsBackToGoogle)
        return google;
    if (const auto services = m_registry.registeredServices(); !services.empty())
        return services.front();
    // The placeholder keeps the result from being null when the registry is empty.
    return std::make_shared<UnavailableTranslationService>();
}

QString TranslationCoordinator::displayName(const QString& serviceID) const
{
    const Service service = m_registry.service(serviceID);
    return service ? service->displayName() : capitalized(serviceID);
}

ResolvedTranslationDirection TranslationCoordinator::resolveDirection(
    const QString& text, const std::optional<ResolvedTranslationDirection>& manualOverride) const
{
    if (manualOverride)
        return *manualOverride;
    const TranslationPipelineConfiguration config = m_configurationProvider();
    const DetectedLanguageResult detected =
        m_languageDetector.detectLanguage(text, {codeOf(config.myLanguage), codeOf(config.secondLanguage)});
    return TranslationDirectionResolver::resolve(detected, config.myLanguage, config.secondLanguage);
}

PreparedTranslation TranslationCoordinator::prepareRequest(
    const QString& text, TranslationMode mode, RequestID requestID,
    const std::optional<ResolvedTranslationDirection>& manualOverride) const
{
    const QString normalized = unicode::normalized(text);
    if (normalized.isEmpty())
        throw TranslationError::emptyInput();
    // QString::size() would count a character outside the basic plane twice. A text of exactly
    // textLimit passes.
    if (unicode::scalarCount(normalized) > TranslationRequest::textLimit)
        throw TranslationError::textTooLong(TranslationRequest::textLimit);

    const ResolvedTranslationDirection direction = resolveDirection(normalized, manualOverride);
    return {{requestID, mode, normalized, direction.source, direction.target}, direction};
}

Task<TranslationResult> TranslationCoordinator::execute(TranslationRequest request,
                                                        RetryCountdown onRetryCountdown, std::stop_token stop)
{
    throwIfCancelled(stop);
    const Duration start = m_clock.uptime();
    Job job{.request = std::move(request), .onRetryCountdown = std::move(onRetryCountdown)};

    // Not withDeadline: the work is awaited to its end, so the countdown is never called after this returns.
    std::stop_source work;
    // If the caller's token is stopped already, the callback runs right here. It refers to work,
    // which must therefore be declared first.
    const std::stop_callback forward(stop, [&work] { work.request_stop(); });
    const auto stopTimer = qScopeGuard([&work] { work.request_stop(); });
    if (m_operationTimeout > 0ms) {
        // The timer stops an attempt under way, while the deadline keeps performWithRetries() from
        // beginning an attempt or a wait that has no time left.
        job.deadline = start + m_operationTimeout;
        stopAfter(m_clock, m_operationTimeout, work);
    }

    TranslationResult result;
    try {
        // The configuration is read once here, so the fallback goes by the same settings as the
        // first provider.
        result = co_await performTranslateWithFallback(job, m_configurationProvider(), work.get_token());
    } catch (...) {
        // The caller's stop also stops work, so it must be ruled out first, or a cancellation
        // would be reported as a time-out. After that, a stopped work can only mean that the timer
        // fired.
        throwIfCancelled(stop);
        if (work.stop_requested())
            throw TranslationError::timeout();
        throw;
    }
    throwIfCancelled(stop);
    // A latency reported by the service is kept. Otherwise it covers the whole operation, waits
    // and fallback included, and is at least 1 ms.
    if (result.latencyMs <= 0)
        result.latencyMs = int(std::max(m_clock.uptime() - start, 1ms).count());
    co_return result;
}

Task<TranslationResult>
TranslationCoordinator::performTranslateWithFallback(Job job, TranslationPipelineConfiguration config,
                                                     std::stop_token stop)
{
    const bool isGoogle = config.provider == ProviderID::google;
    const bool mayFallBack = config.fallsBackToGoogle && !isGoogle;

    if (const Service primary = m_registry.service(config.provider)) {
        // Null turns the on-device fallback off in performWithRetries(), whether it is not wanted
        // or not registered.
        const Service apple =
            isGoogle && config.fallsBackToApple ? m_registry.service(ProviderID::apple) : nullptr;
        try {
            co_return co_await performWithRetries(primary, job, apple, stop);
        } catch (const CancellationError&) {
            // Without this handler the last one would take a cancellation for a failure and go on
            // to the fallback.
            throw;
        } catch (const TranslationError& error) {
            if (!mayFallBack || blamesRequest(error))
                throw;
        } catch (...) {
            // An error of another type says nothing against the request, so the fallback may still
            // try it.
            if (!mayFallBack)
                throw;
        }
        throwIfCancelled(stop);
    } else if (!mayFallBack || !m_registry.service(ProviderID::google)) {
        // Checked here so that the error names the configured provider; performGoogleFallback()
        // would name Google.
        throw TranslationError::unavailableProvider(rawValue(config.provider));
    }
    co_return co_await performGoogleFallback(job, stop);
}

Task<TranslationResult> TranslationCoordinator::performGoogleFallback(Job job, std::stop_token stop)
{
    const QString id = rawValue(ProviderID::google);
    const Service google = m_registry.service(id);
    if (!google)
        throw TranslationError::unavailableProvider(id);
    TranslationResult result = co_await performWithRetries(google, job, nullptr, stop);
    // The registry can hold a service under an alias, so the identifier in the result need not be
    // this one.
    result.serviceID = id;
    co_return result;
}

} // namespace quillory
