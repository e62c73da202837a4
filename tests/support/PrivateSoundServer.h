#pragma once

#include "support/PrivateDesktop.h"

namespace quillory {

/// PulseAudio on a private desktop, with one null sink and a recording of all that it is sent.
class PrivateSoundServer {
public:
    explicit PrivateSoundServer(PrivateDesktop& desktop);

    /// Each listens from now on.
    [[nodiscard]] bool waitForSound() const;
    /// For a second of it, which no pause in speech fills. It must begin within `grace` of recording.
    [[nodiscard]] bool waitForSilence(Duration grace) const;

    /// An MP3 file, as the speech download sends.
    static QByteArray tone(Duration length);

private:
    TestProcess* m_recorder = nullptr;
};

} // namespace quillory
