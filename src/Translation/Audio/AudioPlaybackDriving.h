#pragma once

#include "Model/LanguageCode.h"

#include <QByteArray>
#include <functional>

namespace quillory {

/// Makes one sound at a time: each operation first stops the one before. A failure is either thrown, as
/// AudioError, or reported later.
class AudioPlaybackDriving {
public:
    struct Events {
        std::function<void()> onStarted;
        /// True for a natural end, false for a failure or an interruption from outside.
        std::function<void(bool)> onFinished;
    };

    virtual ~AudioPlaybackDriving() = default;

    /// Plays encoded audio.
    virtual void play(const QByteArray& data, Events events) = 0;
    /// Speaks with a system voice.
    virtual void speak(const QString& text, const LanguageCode& language, Events events) = 0;
    /// Begins to load the system voice, which takes seconds, so that a later speak() need not wait as long.
    /// No event follows, and no sound is interrupted.
    virtual void prepareVoice() = 0;
    /// No event follows.
    virtual void stop() = 0;
};

} // namespace quillory
