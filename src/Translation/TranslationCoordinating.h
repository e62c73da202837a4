#pragma once

#include "Model/ResolvedTranslationDirection.h"
#include "Model/TranslationRequest.h"
#include "Translation/TranslationService.h"

#include <functional>
#include <memory>
#include <optional>

namespace quillory {

struct PreparedTranslation {
    TranslationRequest request;
    ResolvedTranslationDirection resolvedDirection;
};

/// Is given the seconds until the next attempt, once a second, and nothing when no wait is pending.
///
/// A cancelled request still reports that nothing is pending as it winds down, on a later turn of the event
/// loop: look at the stop token before touching anything that may be gone by then.
using RetryCountdown = std::function<void(std::optional<int> seconds)>;

/// Takes a text to its translation, whichever provider does the work.
class TranslationCoordinating {
public:
    virtual ~TranslationCoordinating() = default;

    /// The service to name before there is a result. Never null.
    virtual std::shared_ptr<TranslationService> activeService() const = 0;
    virtual QString displayName(const QString& serviceID) const = 0;

    virtual ResolvedTranslationDirection
    resolveDirection(const QString& text,
                     const std::optional<ResolvedTranslationDirection>& manualOverride) const = 0;
    /// Normalises the text. Throws TranslationError if it is empty or too long.
    virtual PreparedTranslation
    prepareRequest(const QString& text, TranslationMode mode, RequestID requestID,
                   const std::optional<ResolvedTranslationDirection>& manualOverride) const = 0;
    /// Throws CancellationError, or the error of the last provider tried, which need not be a
    /// TranslationError.
    virtual Task<TranslationResult> execute(TranslationRequest request, RetryCountdown onRetryCountdown,
                                            std::stop_token stop) = 0;
};

} // namespace quillory
