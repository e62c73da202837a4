/*
 * Runs a PulseAudio server without hardware and records what is played on it. A null sink takes
 * the sound, and parec writes its monitor to an output that keeps growing; the waits look only at
 * what was added since they began.
 */
#include "support/PrivateSoundServer.h"

#include "support/Waiting.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

namespace quillory {

namespace {

// From parec's arguments: 8000 samples a second, one channel, one byte each.
constexpr int samplesPerMs = 8;

/// In unsigned 8-bit samples.
bool isLoud(char sample)
{
    // Silence is 128 in this format, so 132 still counts as quiet and 133 as loud. The cast
    // matters where char is signed.
    return std::abs(uchar(sample) - 128) > 4;
}

} // namespace

PrivateSoundServer::PrivateSoundServer(PrivateDesktop& desktop)
{
    // -n skips the default configuration, so only these two modules are loaded.
    desktop.start("pulseaudio",
                  {"-n", "--exit-idle-time=-1", "--disable-shm", "--realtime=no", "--high-priority=no", "-L",
                   "module-null-sink sink_name=speakers norewinds=1", "-L", "module-native-protocol-unix"});
    const QString socket = desktop.environment().value("XDG_RUNTIME_DIR") + "/pulse/native";
    if (!waitUntil([&] { return QFile::exists(socket); }))
        throw std::runtime_error("PulseAudio did not start");
    m_recorder = &desktop.start("parec", {"--server=" + socket, "--device=speakers.monitor", "--format=u8",
                                          "--rate=8000", "--channels=1", "--latency-msec=20"});
    // The monitor delivers samples in silence too, so any output shows that recording works.
    if (!waitUntil([this] { return !m_recorder->output().isEmpty(); }))
        throw std::runtime_error("nothing is recorded: " + m_recorder->errors().toStdString());
}

bool PrivateSoundServer::waitForSound() const
{
    const qsizetype start = m_recorder->output().size();
    return waitUntil([&] { return std::ranges::any_of(m_recorder->output().mid(start), isLoud); }, 90s);
}

bool PrivateSoundServer::waitForSilence(Duration grace) const
{
    constexpr qsizetype second = qsizetype{1000} * samplesPerMs;
    const qsizetype start = m_recorder->output().size();
    bool isSilent = false;
    // Ends on a quiet last second or when time is up, and isSilent tells which. Time is counted in
    // samples: a grace of 2000 ms allows 2000 * 8 + 8000 = 24000.
    return waitUntil([&] {
               const QByteArray heard = m_recorder->output().mid(start);
               isSilent = heard.size() >= second && std::ranges::none_of(heard.last(second), isLoud);
               return isSilent || heard.size() > grace.count() * samplesPerMs + second;
           }) &&
           isSilent;
}

QByteArray PrivateSoundServer::tone(Duration length)
{
    // One frame of 500 Hz that borrows no bits from its neighbours.
    const QByteArray frame =
        QByteArray::fromBase64("//NExAAH4VocALgFJPhEAtBgZR4R8CQYaE//f/zj/V////Qb//93r//d//"
                               "60xBTUUzLjEwMAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    // Whole frames only: 1000 ms gives 41 frames, or 984 ms, and less than 24 ms gives nothing.
    return frame.repeated(length / 24ms);
}

} // namespace quillory
