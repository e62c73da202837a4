/*
 * Translates on the device in a fixed order: check the input, settle the source language, ask the
 * engine whether that direction is installed, then translate. The last step either awaits a
 * session of the engine or, if a host is needed, publishes a request in m_pending and waits until
 * finish() or cancel() completes it. One request can be pending at a time, and a new one cancels
 * the one before.
 */
#include "Translation/OnDevice/AppleTranslationService.h"

#include "Support/Unicode.h"

namespace quillory {

AppleTranslationService::AppleTranslationService(Capability capability, OnDeviceEngine& engine,
                                                 DominantLanguage dominantLanguage)
    : TranslationService(
          {.id = rawValue(ProviderID::apple), .displayName = "Apple Translation", .iconName = "translate"})
    , m_capability(capability)
    , m_engine(engine)
    , m_dominantLanguage(std::move(dominantLanguage))
{}

Task<TranslationResult> AppleTranslationService::translate(QString text, LanguageCode from, LanguageCode to,
                                                           std::stop_token stop)
{
    throwIfCancelled(stop);
    if (m_capability == Capability::none)
        throw TranslationError::unavailableProvider(id());
    if (unicode::isBlank(text))
        throw TranslationError::emptyInput();
    const LanguageCode source = resolvedSource(text, from);
    // This also catches a detected source: German text with an automatic source and German as the
    // target throws here.
    if (source == to || to.isAutomatic())
        throw TranslationError::unsupportedLanguage(to);

    const LanguageAvailability::Status status = co_await m_engine.status(source, to, stop);
    // A stop during the wait must end as a cancellation, not as an error about the language or the
    // provider.
    throwIfCancelled(stop);
    if (status == LanguageAvailability::Status::unsupported)
        throw TranslationError::unsupportedLanguage(source);
    // What is left is `supported`: the language is fine but its pack is missing, so the provider
    // is what gets reported.
    if (status != LanguageAvailability::Status::installed)
        throw TranslationError::unavailableProvider(id());

    const QString translated = co_await translateInstalled(text, source, to, stop);
    throwIfCancelled(stop);
    if (unicode::isBlank(translated))
        throw TranslationError::emptyResponse();
    co_return TranslationResult{.serviceID = id(),
                                .originalText = text,
                                .translatedText = translated,
                                .detectedSourceLanguage = source,
                                .targetLanguage = to};
}

void AppleTranslationService::finish(QUuid id, Result result)
{
    // A late answer carries an old identifier and is dropped, so it can't complete the request
    // that took its place.
    if (!pending() || pending()->id != id)
        return;
    // The copy is needed because the next line destroys the pending request. Clearing comes before
    // resuming, so that the code this wakes doesn't find a request that is already over.
    const Continuation<QString> continuation = pending()->continuation;
    m_pending = std::nullopt;
    if (const auto* text = std::get_if<QString>(&result))
        continuation.resume(*text);
    else
        continuation.fail(std::get<std::exception_ptr>(result));
}

// A source that was chosen is used without looking at the text. Only an automatic one asks the
// detector, and if that finds nothing the error names the automatic code.
LanguageCode AppleTranslationService::resolvedSource(const QString& text, const LanguageCode& from) const
{
    if (!from.isAutomatic())
        return from;
    if (const std::optional<LanguageCode> detected = m_dominantLanguage(text))
        return *detected;
    throw TranslationError::unsupportedLanguage(from);
}

Task<QString> AppleTranslationService::translateInstalled(QString text, LanguageCode source,
                                                          LanguageCode target, std::stop_token stop)
{
    try {
        if (needsHost())
            co_return co_await translateInHUD(text, source, target, stop);
        // The session stays in this frame until the translation ends, as it has to be kept while
        // an operation runs.
        const auto session = m_engine.makeSession(source, target);
        co_return co_await session->translate(text, stop);
    } catch (const CancellationError&) {
        // Without this clause the one below could report a cancelled request as an unavailable
        // provider.
        throw;
    } catch (...) {
        // The engine may answer a stop with an error of its own, so the token decides which of the
        // two it was.
        throwIfCancelled(stop);
        throw TranslationError::unavailableProvider(id());
    }
}

Task<QString> AppleTranslationService::translateInHUD(QString text, LanguageCode source, LanguageCode target,
                                                      std::stop_token stop)
{
    throwIfCancelled(stop);
    // The caller of the earlier request gets a CancellationError, even if its own stop was not
    // requested.
    if (pending())
        cancel(pending()->id);
    // finish() resumes the copy in m_pending while this frame waits on its own, so copies of a
    // continuation must share one state.
    const Pending request{.id = QUuid::createUuid(), .text = text, .source = source, .target = target};
    m_pending = request;

    // A stop that was already requested runs the callback right here, so the request must be in
    // m_pending by now. Once the request is over the callback does nothing, because its identifier
    // is no longer pending.
    const std::stop_callback withdraw(stop, [this, &request] { cancel(request.id); });
    co_return co_await request.continuation.wait(stop);
}

} // namespace quillory
