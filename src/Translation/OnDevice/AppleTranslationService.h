/*
 * Declares an on-device provider that works with or without a host. For the hosted capability,
 * translate() publishes a Pending request; the host observes pending(), translates the text and
 * hands the result to finish() with the request's identifier, which wakes the waiting call.
 * Otherwise the engine's sessions do the work directly. The engine is held by reference and must
 * outlive the service.
 */
#pragma once

#include "Platform/PlatformCapabilities.h"
#include "Support/Continuation.h"
#include "Support/Observable.h"
#include "Translation/OnDevice/OnDeviceEngine.h"
#include "Translation/TranslationService.h"

#include <QUuid>
#include <variant>

namespace quillory {

/// The on-device provider. It never installs a pack: only the settings do.
class AppleTranslationService final : public TranslationService {
public:
    using Capability = PlatformCapabilities::OnDeviceTranslation;
    using DominantLanguage = std::function<std::optional<LanguageCode>(const QString&)>;
    using Result = std::variant<QString, std::exception_ptr>;

    /// A request that waits for the host inside the HUD.
    struct Pending {
        QUuid id;
        QString text;
        LanguageCode source;
        LanguageCode target;
        // Ties the host to the waiting call: finish() resumes it with the text or fails it with
        // the exception.
        Continuation<QString> continuation;

        // Each request gets a fresh identifier, so two requests for the same text and languages
        // still differ.
        bool operator==(const Pending& other) const { return id == other.id; }
    };

    AppleTranslationService(Capability capability, OnDeviceEngine& engine, DominantLanguage dominantLanguage);

    Task<TranslationResult> translate(QString text, LanguageCode from, LanguageCode to,
                                      std::stop_token stop) override;

    OnDeviceEngine& engine() const { return m_engine; }
    bool needsHost() const { return m_capability == Capability::hosted; }
    /// Observable.
    const std::optional<Pending>& pending() const { return m_pending(); }
    /// Completes the pending request. Does nothing unless `id` is still its identifier.
    void finish(QUuid id, Result result);
    // Goes through finish(), so an identifier that is no longer pending is ignored here too.
    void cancel(QUuid id) { finish(id, std::make_exception_ptr(CancellationError{})); }

private:
    LanguageCode resolvedSource(const QString& text, const LanguageCode& from) const;
    Task<QString> translateInstalled(QString text, LanguageCode source, LanguageCode target,
                                     std::stop_token stop);
    Task<QString> translateInHUD(QString text, LanguageCode source, LanguageCode target,
                                 std::stop_token stop);

    Capability m_capability;
    // Not owned.
    OnDeviceEngine& m_engine;
    DominantLanguage m_dominantLanguage;
    Observable<std::optional<Pending>> m_pending;
};

} // namespace quillory
