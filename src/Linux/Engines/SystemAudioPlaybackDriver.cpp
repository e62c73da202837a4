/*
 * Sends commands as lines of JSON to a helper process and reads its reports the same way, turning
 * them into the caller's events. One command is current at a time, known by its number and by
 * m_events being set; a newer one replaces it. One timer limits how long a command may take to
 * start, the other dismisses a helper left idle. A failed command, a late start and a helper's
 * unexpected exit all end in complete().
 */
#include "Linux/Engines/SystemAudioPlaybackDriver.h"

#include "Linux/Desktop/OwnInstallation.h"
#include "Support/Clock.h"

#include <QJsonDocument>

namespace quillory {

namespace {

/// The system voice takes seconds to load, and ten times as long on a busy machine.
constexpr Duration longestStart = 60s;
constexpr Duration silenceBeforeDismissal = 5min;
constexpr Duration timeToFallSilent = 500ms;

} // namespace

SystemAudioPlaybackDriver::SystemAudioPlaybackDriver()
{
    m_startDeadline.setSingleShot(true);
    m_startDeadline.callOnTimeout(this, [this] {
        dismissHelper();
        complete(false);
    });
    m_silence.setSingleShot(true);
    m_silence.callOnTimeout(this, [this] { dismissHelper(); });
}

SystemAudioPlaybackDriver::~SystemAudioPlaybackDriver()
{
    dismissHelper();
    // The speech server would go on talking for a helper that was simply killed.
    for (QProcess* helper : findChildren<QProcess*>()) {
        // Helpers dismissed earlier but still ending are children too, so each gets its own wait
        // before the kill.
        if (!helper->waitForFinished(int(timeToFallSilent.count()))) {
            helper->kill();
            helper->waitForFinished();
        }
    }
}

void SystemAudioPlaybackDriver::play(const QByteArray& data, Events events)
{
    begin({{"audio", QString::fromLatin1(data.toBase64())}}, std::move(events));
}

void SystemAudioPlaybackDriver::speak(const QString& text, const LanguageCode& language, Events events)
{
    begin({{"text", text}, {"language", language.rawValue}}, std::move(events));
}

void SystemAudioPlaybackDriver::stop()
{
    if (!m_events)
        return;
    // Dropped without onFinished: a caller that stops gets no further events for that command.
    m_events.reset();
    m_startDeadline.stop();
    if (m_helper) {
        send({});
        m_silence.start(silenceBeforeDismissal);
    }
}

void SystemAudioPlaybackDriver::prepareVoice()
{
    // The command would end what a running helper may be sounding.
    if (m_helper)
        return;
    startHelper();
    send({{"prepare", "voice"}});
    m_silence.start(silenceBeforeDismissal);
}

void SystemAudioPlaybackDriver::begin(QJsonObject command, Events events)
{
    m_events = std::move(events);
    m_silence.stop();
    m_startDeadline.start(longestStart);
    if (!m_helper)
        startHelper();
    command["id"] = ++m_commandID;
    // A start that fails at once has already run complete(), which cleared the helper.
    if (m_helper)
        send(command);
}

void SystemAudioPlaybackDriver::send(const QJsonObject& command)
{
    m_helper->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
}

void SystemAudioPlaybackDriver::startHelper()
{
    m_helper = new QProcess(this);
    m_helper->setStandardErrorFile(QProcess::nullDevice());
    connect(m_helper, &QProcess::readyReadStandardOutput, this, [this] { readReports(); });
    connect(m_helper, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            complete(false);
    });
    m_helper->start(OwnInstallation::program("quillory-speech"), {});
}

void SystemAudioPlaybackDriver::dismissHelper()
{
    // Cleared first, so that a new helper can start while the old one is still ending.
    QProcess* helper = std::exchange(m_helper, nullptr);
    if (!helper)
        return;
    // Its late reports and its exit must not end a newer command.
    helper->disconnect(this);
    if (helper->state() == QProcess::NotRunning) {
        helper->deleteLater();
        return;
    }
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    helper->closeWriteChannel();
    QTimer::singleShot(timeToFallSilent, helper, &QProcess::kill);
}

void SystemAudioPlaybackDriver::readReports()
{
    while (m_helper && m_helper->canReadLine()) {
        const QJsonObject report = QJsonDocument::fromJson(m_helper->readLine()).object();
        // Reports of a replaced command carry an older number: once command 3 has given way to 4,
        // a "finished" for 3 is dropped.
        if (!m_events || report["id"].toInt() != m_commandID)
            continue;
        if (report["event"] == "started") {
            m_startDeadline.stop();
            // Copied, since the callback may call stop() or play() and so change m_events while it
            // runs.
            const Events events = *m_events;
            events.onStarted();
        } else {
            complete(report["event"] == "finished");
        }
    }
}

void SystemAudioPlaybackDriver::complete(bool succeeded)
{
    // A new helper will see the sound server and the voices as they are by then.
    if (!succeeded)
        dismissHelper();
    // Taken before stop() clears them and called after it, so that onFinished may begin the next
    // command without stop() then undoing it.
    const std::optional<Events> events = m_events;
    stop();
    if (events)
        events->onFinished(succeeded);
}

} // namespace quillory
