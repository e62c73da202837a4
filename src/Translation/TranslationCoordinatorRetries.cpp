/*
 * Repeats the attempts at one service until one succeeds or going on is pointless.
 * performAttempt() makes and records a single call; its error leads performWithRetries() to the
 * on-device fallback, an immediate second try, a countDown() before the next one, or giving up.
 * tryApple() runs the same loop for the fallback but hands it none of its own, so the nesting
 * stops there. m_preferAppleUntil carries what was learnt from a rate limit over to later calls,
 * which then begin with the fallback.
 */
#include "Translation/TranslationCoordinator.h"

#include "Diagnostics/DiagnosticStore.h"

#include <QScopeGuard>
#include <algorithm>

namespace quillory {

namespace {

using Error = TranslationError;
using std::chrono::seconds;

constexpr int mostWaits = 2;
constexpr seconds firstWait = 3s;
constexpr seconds longestWait = 30s;
constexpr seconds usualOnDeviceWindow = 60s;
constexpr seconds longestOnDeviceWindow = 24h;

/// How long to wait before trying a throttled provider again; nothing if it is not worth waiting.
std::optional<seconds> retryDelay(const Error::RateLimited& limit, int waits)
{
    const auto asked = limit.retryAfterSeconds;
    // Without a usable hint the wait doubles: 3 s, then 6 s, and the third rate limit is final. A
    // hint of 30 s is still waited out, one of 31 s is not.
    const seconds delay = asked && *asked >= 0 ? seconds(*asked) : firstWait * (1 << waits);
    if (waits == mostWaits || delay > longestWait)
        return std::nullopt;
    return delay;
}

seconds onDeviceWindow(const Error::RateLimited& limit)
{
    if (!limit.retryAfterSeconds)
        return usualOnDeviceWindow;
    // A negative hint becomes 0 s, a window that is over at once.
    return std::clamp(seconds(*limit.retryAfterSeconds), 0s, longestOnDeviceWindow);
}

} // namespace

Task<TranslationResult> TranslationCoordinator::performWithRetries(Service service, Job job,
                                                                   Service appleFallback,
                                                                   std::stop_token stop)
{
    // Runs on every way out, so a wait broken off by a cancellation does not leave its last number
    // standing.
    const auto endCountdown = qScopeGuard([&job] { job.report(std::nullopt); });

    // The fallback gets one chance per call, so whoever tries it takes it away.
    if (appleFallback && m_preferAppleUntil > m_clock.uptime()) {
        if (auto result = co_await tryApple(std::exchange(appleFallback, nullptr), job, stop))
            co_return *result;
    }

    bool mayRetryTimeout = service->id() == rawValue(ProviderID::google);
    int waits = 0;
    for (int attempt = 1;; ++attempt) {
        throwIfCancelled(stop);
        if (!job.hasTimeAt(m_clock.uptime()))
            throw Error::timeout();

        // The error is copied out because a handler may not contain co_await, which the steps
        // below need.
        Error error;
        try {
            co_return co_await performAttempt(service, job, attempt, stop);
        } catch (const Error& failure) {
            error = failure;
        }

        const auto* limit = error.as<Error::RateLimited>();
        if (appleFallback && error.is<Error::RateLimited, Error::Offline, Error::Timeout>()) {
            if (auto result = co_await tryApple(std::exchange(appleFallback, nullptr), job, stop)) {
                // Only a rate limit opens the window. After a time-out or a lost connection, the
                // next call tries the service first again.
                if (limit)
                    m_preferAppleUntil = m_clock.uptime() + onDeviceWindow(*limit);
                co_return *result;
            }
        }

        // The exchange spends the single retry. A second time-out has no delay below and is
        // thrown.
        if (error.is<Error::Timeout>() && std::exchange(mayRetryTimeout, false))
            continue;

        const std::optional<seconds> delay = limit ? retryDelay(*limit, waits++) : std::nullopt;
        // With 2 s left, a wait of 3 s is not begun: the rate limit is reported now instead of a
        // time-out later.
        if (!delay || !job.hasTimeAt(m_clock.uptime() + *delay))
            throw error;
        co_await countDown(job, *delay, stop);
    }
}

Task<TranslationResult> TranslationCoordinator::performAttempt(Service service, Job job, int attempt,
                                                               std::stop_token stop)
{
    const Duration start = m_clock.uptime();
    const auto record = [&](std::optional<DiagnosticEvent::Failure> failure) {
        // An attempt that was cancelled has no outcome, and the coordinator may be gone.
        throwIfCancelled(stop);
        if (m_diagnostics) {
            m_diagnostics->record({.kind = DiagnosticEvent::Kind::attemptFinished,
                                   .mode = job.request.mode,
                                   .provider = DiagnosticEvent::providerCode(service->id()),
                                   .attempt = attempt,
                                   .latencyMs = int((m_clock.uptime() - start).count()),
                                   .failure = failure});
        }
    };

    try {
        TranslationResult result = co_await service->translate(job.request.text, job.request.sourceLanguage,
                                                               job.request.targetLanguage, stop);
        // Throws CancellationError if a stop was requested meanwhile, which drops the late result;
        // the first handler lets it pass unrecorded.
        record(std::nullopt);
        co_return result;
    } catch (const CancellationError&) {
        throw;
    } catch (const Error& error) {
        record(DiagnosticEvent::failureCode(error));
        throw;
    } catch (...) {
        record(DiagnosticEvent::Failure::other);
        throw;
    }
}

Task<std::optional<TranslationResult>> TranslationCoordinator::tryApple(Service apple, Job job,
                                                                        std::stop_token stop)
{
    // The nested loop would otherwise report its own waits, and that none is pending, while the
    // outer call is still running. The job is a copy, so the caller's countdown stays.
    job.onRetryCountdown = nullptr;
    try {
        co_return co_await performWithRetries(apple, job, nullptr, stop);
    } catch (const CancellationError&) {
        throw;
    } catch (...) {
        // A stop must surface as a cancellation; any other failure just means no result, and the
        // caller carries on with its own service.
        throwIfCancelled(stop);
    }
    co_return std::nullopt;
}

Task<> TranslationCoordinator::countDown(Job job, seconds delay, std::stop_token stop)
{
    for (seconds remaining = delay; remaining > 0s; --remaining) {
        job.report(int(remaining.count()));
        // The callback just run may itself have requested the stop.
        throwIfCancelled(stop);
        co_await m_clock.sleep(1s, stop);
    }
    job.report(std::nullopt);
}

} // namespace quillory
