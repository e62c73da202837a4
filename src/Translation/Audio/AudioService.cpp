/*
 * Runs one speech at a time, from the cache, a download or the system voice. play() replaces the
 * current speech and starts a task that picks the source; playback events then report the state
 * and end the speech. After a wait, and in each playback event, the speech is compared with
 * m_current, so that results for a replaced one are ignored.
 */
#include "Translation/Audio/AudioService.h"

#include "Model/ProviderID.h"
#include "Support/Unicode.h"
#include "Translation/Audio/AudioError.h"
#include "Translation/Audio/GoogleTTSRequestBuilder.h"

namespace quillory {

AudioService::AudioService(std::shared_ptr<HTTPTransport> transport, AudioPlaybackDriving& playback)
    : m_transport(std::move(transport))
    , m_playback(playback)
{}

AudioService::~AudioService()
{
    // The playback events hold a bare pointer to this object, so the sound has to end before the
    // object is gone.
    m_playback.stop();
}

void AudioService::play(const QString& text, const LanguageCode& language, const QString& providerID,
                        IsCurrent isCurrent, StateChange onStateChange)
{
    stop();
    // Asked after stop(), as the idle report there may run code that changes which text is shown.
    if (!isCurrent())
        return;
    const auto speech = std::make_shared<const Speech>(text, language, providerID, std::move(isCurrent),
                                                       std::move(onStateChange));
    // Set before the task starts, because begin() gives up on a speech that isn't the current one.
    m_current = speech;
    m_task.start([this, speech](std::stop_token stop) { return run(speech, stop); });
    speech->report(SpeechPlaybackState::Idle{});
}

void AudioService::stop()
{
    const SharedSpeech speech = std::exchange(m_current, nullptr);
    m_task.cancel();
    m_playback.stop();
    if (speech)
        speech->report(SpeechPlaybackState::Idle{});
}

void AudioService::prepareVoice()
{
    if (!std::exchange(m_hasPreparedVoice, true))
        m_playback.prepareVoice();
}

Task<> AudioService::run(SharedSpeech speech, std::stop_token stop)
{
    try {
        co_await begin(speech, stop);
    } catch (const CancellationError&) {
        // With a stop requested, the speech was ended from outside the task; only a cancellation
        // that arises elsewhere has to reset the state here.
        if (!stop.stop_requested())
            this->stop();
    } catch (...) {
        if (!stop.stop_requested())
            finish(speech, false);
    }
}

Task<> AudioService::begin(SharedSpeech speech, std::stop_token stop)
{
    if (!isStillWanted(speech))
        co_return;
    if (speech->text.isEmpty() || speech->language.isAutomatic())
        throw AudioError::unavailable;

    // A text of 200 scalars still goes to the web host, one of 201 to the system voice.
    if (speech->providerID == rawValue(ProviderID::apple) ||
        unicode::scalarCount(speech->text) > GoogleTTSRequestBuilder::textLimit) {
        m_playback.speak(speech->text, speech->language, eventsOf(speech));
        co_return;
    }

    std::optional<QByteArray> audio = m_cache.find(speech->cacheKey());
    if (!audio)
        audio = co_await download(GoogleTTSRequestBuilder::build(speech->text, speech->language), stop);
    if (isStillWanted(speech))
        m_playback.play(*audio, eventsOf(speech, *audio));
}

Task<QByteArray> AudioService::download(HTTPRequest request, std::stop_token stop)
{
    const std::shared_ptr<HTTPTransport> transport = m_transport;
    HTTPResponse response = co_await transport->send(std::move(request), stop);
    throwIfCancelled(stop);
    if (!response.isSuccess() || response.body.isEmpty())
        throw AudioError::invalidResponse;
    co_return response.body;
}

AudioPlaybackDriving::Events AudioService::eventsOf(const SharedSpeech& speech, const QByteArray& audio)
{
    const auto started = [this, speech, audio] {
        if (!isStillWanted(speech))
            return;
        // Cached only once playback has started, so that audio which fails before that isn't kept.
        if (!audio.isEmpty())
            m_cache.store(speech->cacheKey(), audio);
        speech->report(SpeechPlaybackState::Playing{});
    };
    return {started, [this, speech](bool succeeded) { finish(speech, succeeded); }};
}

void AudioService::finish(const SharedSpeech& speech, bool succeeded)
{
    if (m_current != speech)
        return;
    // Cleared before reporting, so that isActive() is already false in the callback and a new
    // speech started there isn't overwritten.
    m_current = nullptr;
    // Audio can turn out to be broken after it has started.
    if (!succeeded)
        m_cache.remove(speech->cacheKey());
    if (!speech->isCurrent())
        return;
    if (succeeded)
        speech->report(SpeechPlaybackState::Idle{});
    else
        speech->report(SpeechPlaybackState::Error{});
}

bool AudioService::isStillWanted(const SharedSpeech& speech)
{
    // stop() also reports idle and clears m_current, so the comparison below is then false.
    if (m_current == speech && !speech->isCurrent())
        stop();
    return m_current == speech;
}

} // namespace quillory
