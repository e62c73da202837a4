/*
 * Records requests to play and lets a test decide how each goes on. play() stores the text and the
 * callbacks and counts as active at once; the test then calls report() to move the last playback
 * along.
 */
#pragma once

#include "Translation/Audio/AudioServicing.h"

#include <QList>
#include <utility>

namespace quillory {

class FakeAudioService final : public AudioServicing {
public:
    struct Playback {
        QString text;
        LanguageCode language;
        QString providerID;
        IsCurrent isCurrent;
        StateChange onStateChange;
    };

    bool isActive() const override { return m_isActive; }
    void play(const QString& text, const LanguageCode& language, const QString& providerID,
              IsCurrent isCurrent, StateChange onStateChange) override
    {
        playbacks.append({text, language, providerID, std::move(isCurrent), std::move(onStateChange)});
        m_isActive = true;
    }
    void stop() override
    {
        ++stopCallCount;
        // Stopping while idle is counted but tells no one.
        if (m_isActive)
            report(SpeechPlaybackState::Idle{});
    }

    void prepareVoice() override { ++voicePreparations; }

    /// Tells the last caller of play(). Any state but playing ends the playback.
    void report(const SpeechPlaybackState& state)
    {
        m_isActive = state.is<SpeechPlaybackState::Playing>();
        playbacks.last().onStateChange(state);
    }

    QList<Playback> playbacks;
    int stopCallCount = 0;
    int voicePreparations = 0;

private:
    bool m_isActive = false;
};

} // namespace quillory
