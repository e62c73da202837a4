#pragma once

#include "Model/LanguageCode.h"
#include "Model/SpeechPlaybackState.h"

#include <functional>

namespace quillory {

/// Speaks one translation at a time.
class AudioServicing {
public:
    using IsCurrent = std::function<bool()>;
    using StateChange = std::function<void(const SpeechPlaybackState&)>;

    virtual ~AudioServicing() = default;

    /// True from play() until the speech ends, fails or is stopped.
    virtual bool isActive() const = 0;
    /// Returns at once. `isCurrent` tells whether the text is still the one shown; once it is not, nothing
    /// starts and only the idle state of stop() is reported.
    virtual void play(const QString& text, const LanguageCode& language, const QString& providerID,
                      IsCurrent isCurrent, StateChange onStateChange) = 0;
    virtual void stop() = 0;
    /// Has the system voice loaded ahead of a first speech, which would otherwise wait seconds for it. Only
    /// the first call does anything.
    virtual void prepareVoice() = 0;
};

} // namespace quillory
