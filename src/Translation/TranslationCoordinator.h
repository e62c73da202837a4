#pragma once

#include "Support/Clock.h"
#include "Translation/LanguageDetecting.h"
#include "Translation/TranslationCoordinating.h"
#include "Translation/TranslationPipelineConfiguration.h"
#include "Translation/TranslationRegistryProviding.h"

namespace quillory {

class DiagnosticStore;

/// Runs one translation: picks the provider, retries, falls back, and gives up at the overall time-out.
///
/// It reads the configuration and the registry afresh for every operation. Cancel a running execute()
/// before destroying it.
class TranslationCoordinator final : public TranslationCoordinating {
public:
    using ConfigurationProvider = std::function<TranslationPipelineConfiguration()>;

    /// `diagnostics` may be null. An `operationTimeout` of zero or less means no deadline.
    TranslationCoordinator(const TranslationRegistryProviding& registry,
                           const LanguageDetecting& languageDetector,
                           ConfigurationProvider configurationProvider, DiagnosticStore* diagnostics,
                           Clock& clock, Duration operationTimeout = TranslationRequest::timeLimit);

    std::shared_ptr<TranslationService> activeService() const override;
    QString displayName(const QString& serviceID) const override;
    ResolvedTranslationDirection
    resolveDirection(const QString& text,
                     const std::optional<ResolvedTranslationDirection>& manualOverride) const override;
    PreparedTranslation
    prepareRequest(const QString& text, TranslationMode mode, RequestID requestID,
                   const std::optional<ResolvedTranslationDirection>& manualOverride) const override;
    Task<TranslationResult> execute(TranslationRequest request, RetryCountdown onRetryCountdown,
                                    std::stop_token stop) override;

private:
    using Service = std::shared_ptr<TranslationService>;

    /// What all attempts of one request share.
    struct Job {
        TranslationRequest request;
        /// As the clock's uptime.
        std::optional<Duration> deadline;
        RetryCountdown onRetryCountdown;

        bool hasTimeAt(Duration uptime) const { return !deadline || uptime < *deadline; }
        void report(std::optional<int> seconds) const
        {
            if (onRetryCountdown)
                onRetryCountdown(seconds);
        }
    };

    Task<TranslationResult> performTranslateWithFallback(Job job, TranslationPipelineConfiguration config,
                                                         std::stop_token stop);
    Task<TranslationResult> performGoogleFallback(Job job, std::stop_token stop);

    // In TranslationCoordinatorRetries.cpp.
    Task<TranslationResult> performWithRetries(Service service, Job job, Service appleFallback,
                                               std::stop_token stop);
    Task<TranslationResult> performAttempt(Service service, Job job, int attempt, std::stop_token stop);
    Task<std::optional<TranslationResult>> tryApple(Service apple, Job job, std::stop_token stop);
    Task<> countDown(Job job, std::chrono::seconds delay, std::stop_token stop);

    const TranslationRegistryProviding& m_registry;
    const LanguageDetecting& m_languageDetector;
    ConfigurationProvider m_configurationProvider;
    DiagnosticStore* m_diagnostics;
    Clock& m_clock;
    Duration m_operationTimeout;
    /// Until this uptime the web endpoint is known to be throttled, so the on-device fallback goes first.
    std::optional<Duration> m_preferAppleUntil;
};

} // namespace quillory
