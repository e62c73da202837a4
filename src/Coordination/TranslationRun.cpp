/*
 * Runs a prepared request through the translation service and brings the outcome to the HUD and
 * the diagnostics log. performTranslation calls execute once, or twice when the direction needs
 * correcting, and ends in presentResult, presentFailure or a cancellation record. adoptRequest and
 * restartTranslation prepare the HUD beforehand. The runs share m_presentation and the current
 * direction, so the stop token is checked after waits, before a superseded run can write to them.
 */
#include "Coordination/AppCoordinator.h"

#include "Translation/SingleWordDetector.h"

namespace quillory {

using Event = DiagnosticEvent;

/// Fills the HUD with a text that is about to be translated.
void AppCoordinator::adoptRequest(const PreparedTranslation& prepared)
{
    const TranslationRequest& request = prepared.request;
    m_presentation.originalText = request.text;
    // presentResult repeats this test when it decides whether to speak the word.
    m_presentation.resultStyle = SingleWordDetector::isSingleWord(request.text, request.sourceLanguage)
                                     ? HUDResultStyle::word
                                     : HUDResultStyle::phrase;
    adoptDirection(prepared.resolvedDirection);
}

/// Makes `request` the current one inside the HUD that is already shown.
void AppCoordinator::restartTranslation(const TranslationRequest& request)
{
    // The new ID becomes current before the panel changes and before the task starts.
    makeCurrent(request.id);
    // Copy feedback and speech belong to the previous result and would otherwise run on over the
    // loading phase.
    m_presentation.cancelCopyFeedback();
    stopSpeech();
    updatePanel(HUDPhase::Loading{});
    // Captured by value, because the caller's request may be gone while the coroutine still waits.
    m_currentTask.start([this, request](std::stop_token stop) { return performTranslation(request, stop); });
}

/// Where every flow ends, with the HUD in its loading phase.
Task<> AppCoordinator::performTranslation(TranslationRequest request, std::stop_token stop)
{
    // A run stopped before it begins leaves here, ahead of the stop callback, and records no
    // cancellation.
    throwIfCancelled(stop);
    // The mode is copied because request is reassigned when the direction is corrected.
    const auto recordCancellation = [this, mode = request.mode] {
        m_diagnostics.record({.kind = Event::Kind::cancelled, .mode = mode});
    };
    TranslationResult result;
    try {
        // Recorded on the spot, because this object may be gone by the time the task unwinds.
        const std::stop_callback onCancel(stop, recordCancellation);
        // onCancel lives only as long as the try block, so a stop during the presentation below is
        // not logged as a cancellation.
        result = co_await execute(request, stop);
        // With the pair ru and en, a request from automatic to en whose text is detected as en is
        // run again from en to ru. This happens at most once, and an empty detection never
        // triggers it.
        if (request.sourceLanguage.isAutomatic() && result.detectedSourceLanguage == request.targetLanguage) {
            request = correctDirection(request);
            result = co_await execute(request, stop);
        }
    } catch (const CancellationError&) {
        // After a stop this rethrows, since onCancel has already made the record. Otherwise the
        // cancellation came from further down, without a stop, and is recorded below, so neither
        // case is logged twice.
        throwIfCancelled(stop);
        m_presentation.retryCountdown = std::nullopt;
        co_return recordCancellation();
    } catch (const TranslationError& error) {
        throwIfCancelled(stop);
        co_return presentFailure(request.mode, error, Event::failureCode(error));
    } catch (...) {
        throwIfCancelled(stop);
        // The user sees an empty response, while the log keeps the difference by saying other.
        co_return presentFailure(request.mode, TranslationError::emptyResponse(), Event::Failure::other);
    }
    presentResult(request, result);
}

Task<TranslationResult> AppCoordinator::execute(TranslationRequest request, std::stop_token stop)
{
    // Stored on each call, so after a correction it holds the request with the corrected
    // direction.
    m_lastTranslationRequest = request;
    const auto source = Event::languageCode(request.sourceLanguage);
    const auto target = Event::languageCode(request.targetLanguage);
    // The assessment serves only this event, so the language detector is not run for it while
    // recording is off.
    if (m_diagnostics.isEnabled()) {
        const auto assessment = m_services.languageDetector.assess(request.text, userLanguages());
        m_diagnostics.record(
            {.kind = Event::Kind::requestStarted,
             .mode = request.mode,
             .provider = Event::providerCode(m_services.translationCoordinator.activeService()->id()),
             .source = source,
             .target = target,
             .topConfidencePercent = assessment.topPercent,
             .runnerUpConfidencePercent = assessment.secondPercent});
    }

    // The callback holds its own copy of the token, so a late call from a stopped run cannot
    // overwrite the countdown of the next one. A number sets the countdown and logs a retry;
    // nullopt only clears it.
    const auto onRetryCountdown = [this, mode = request.mode, stop](std::optional<int> seconds) {
        if (stop.stop_requested())
            return;
        m_presentation.retryCountdown = seconds;
        if (seconds)
            m_diagnostics.record({.kind = Event::Kind::retryScheduled, .mode = mode});
    };
    TranslationResult result =
        co_await m_services.translationCoordinator.execute(request, onRetryCountdown, stop);
    // A reply that arrives after a stop is dropped here, before it touches the HUD or is logged as
    // received.
    throwIfCancelled(stop);

    m_presentation.retryCountdown = std::nullopt;
    m_diagnostics.record({.kind = Event::Kind::responseReceived,
                          .mode = request.mode,
                          .provider = Event::providerCode(result.serviceID),
                          .source = source,
                          .target = target,
                          .detected = Event::languageCode(result.detectedSourceLanguage),
                          .latencyMs = result.latencyMs});
    co_return result;
}

/// The text turned out to be in the target language already, so it goes into the pair's other language.
TranslationRequest AppCoordinator::correctDirection(const TranslationRequest& request)
{
    // With my language ru and second language en, target ru gives en and target en gives ru. A
    // target outside the pair also gives my language.
    const TranslationLanguage other = request.targetLanguage == codeOf(m_settings.myLanguage())
                                          ? m_settings.secondLanguage()
                                          : m_settings.myLanguage();
    // An override with an automatic source would send the next text to the same wrong target, so
    // its target is changed and saved too.
    if (m_manualDirectionOverride && m_manualDirectionOverride->source.isAutomatic()) {
        m_manualDirectionOverride->target = codeOf(other);
        m_settings.setHUDLanguagePreference(HUDLanguagePreference::Manual{std::nullopt, other});
    }
    adoptDirection({request.targetLanguage, codeOf(other)});
    // Keeps the ID, so this is still the current request. The source is now explicit, so
    // presentResult leaves the direction adopted above alone.
    return {request.id, request.mode, request.text, request.targetLanguage, codeOf(other)};
}

void AppCoordinator::presentResult(const TranslationRequest& request, const TranslationResult& result)
{
    if (request.sourceLanguage.isAutomatic() && result.detectedSourceLanguage)
        adoptDirection({*result.detectedSourceLanguage, request.targetLanguage});

    // After a fallback this is not the provider that was asked. A selection keeps its application's name.
    const QString provider = m_services.translationCoordinator.displayName(result.serviceID);
    // A selection takes the provider's name only if its label is still empty.
    if (request.mode == TranslationMode::screenshot)
        m_presentation.source = screenshotLabel(provider);
    else if (request.mode == TranslationMode::input || m_presentation.source().isEmpty())
        m_presentation.source = provider;

    updatePanel(HUDPhase::Result{result});
    // The source logged is the resolved one if there is one, so it can differ from the source in
    // requestStarted.
    m_diagnostics.record(
        {.kind = Event::Kind::resultPresented,
         .mode = request.mode,
         .provider = Event::providerCode(result.serviceID),
         .source = Event::languageCode(m_currentResolvedDirection ? m_currentResolvedDirection->source
                                                                  : request.sourceLanguage),
         .target = Event::languageCode(request.targetLanguage)});

    // There is something to speak now, so the system voice loads before it is asked for.
    m_services.audioService.prepareVoice();
    // Copying and speaking are passed no text, so they have to come after the update that puts
    // this result in the panel.
    if (m_settings.copiesTranslationAutomatically())
        copyCurrentResult();
    // Tests the source text, not the translation, so a single word with a longer translation is
    // still spoken.
    if (m_settings.speaksSingleWords() &&
        SingleWordDetector::isSingleWord(request.text, request.sourceLanguage))
        playCurrentResult();
}

// The code comes separately from the error because an unexpected exception is shown as one thing
// and logged as another.
void AppCoordinator::presentFailure(TranslationMode mode, const TranslationError& error, Event::Failure code)
{
    m_diagnostics.record({.kind = Event::Kind::failed, .mode = mode, .failure = code});
    // A run that fails between retries may leave a countdown behind, which must not stay beside
    // the failure.
    m_presentation.retryCountdown = std::nullopt;
    updatePanel(HUDPhase::Failure{HUDFailure::Translation{error}});
}

} // namespace quillory
