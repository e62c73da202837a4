#pragma once

#include "Platform/HTTPTransport.h"
#include "Support/TaskSlot.h"
#include "Translation/Audio/AudioCache.h"
#include "Translation/Audio/AudioPlaybackDriving.h"
#include "Translation/Audio/AudioServicing.h"

#include <memory>

namespace quillory {

/// Speaks with audio from the web translation host. A long text, and one that was translated on the device
/// and should stay there, go to the system voice.
class AudioService final : public AudioServicing {
public:
    AudioService(std::shared_ptr<HTTPTransport> transport, AudioPlaybackDriving& playback);
    ~AudioService() override;

    bool isActive() const override { return m_current != nullptr; }
    void play(const QString& text, const LanguageCode& language, const QString& providerID,
              IsCurrent isCurrent, StateChange onStateChange) override;
    void stop() override;
    void prepareVoice() override;

private:
    struct Speech {
        QString text;
        LanguageCode language;
        QString providerID;
        IsCurrent isCurrent;
        StateChange report;

        AudioCache::Key cacheKey() const { return {providerID, language.rawValue, text}; }
    };
    /// Its identity tells a late event from one of the current speech.
    using SharedSpeech = std::shared_ptr<const Speech>;

    Task<> run(SharedSpeech speech, std::stop_token stop);
    Task<> begin(SharedSpeech speech, std::stop_token stop);
    Task<QByteArray> download(HTTPRequest request, std::stop_token stop);
    AudioPlaybackDriving::Events eventsOf(const SharedSpeech& speech, const QByteArray& audio = {});
    void finish(const SharedSpeech& speech, bool succeeded);
    /// Stops a speech whose text is no longer shown.
    bool isStillWanted(const SharedSpeech& speech);

    std::shared_ptr<HTTPTransport> m_transport;
    AudioPlaybackDriving& m_playback;
    AudioCache m_cache;
    SharedSpeech m_current;
    bool m_hasPreparedVoice = false;
    TaskSlot m_task;
};

} // namespace quillory
