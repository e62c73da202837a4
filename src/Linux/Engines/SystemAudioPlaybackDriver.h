#pragma once

#include "Translation/Audio/AudioPlaybackDriving.h"

#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <optional>

namespace quillory {

/// Plays and speaks through quillory-speech, which describes the exchange. The media libraries block while
/// they start and never give their memory back, so they get a process of their own: started on first use,
/// and dismissed after a while of silence.
class SystemAudioPlaybackDriver final : public QObject, public AudioPlaybackDriving {
public:
    SystemAudioPlaybackDriver();
    ~SystemAudioPlaybackDriver() override;

    void play(const QByteArray& data, Events events) override;
    void speak(const QString& text, const LanguageCode& language, Events events) override;
    void stop() override;
    void prepareVoice() override;

private:
    void begin(QJsonObject command, Events events);
    void send(const QJsonObject& command);
    void startHelper();
    void dismissHelper();
    void readReports();
    void complete(bool succeeded);

    QPointer<QProcess> m_helper;
    int m_commandID = 0;
    std::optional<Events> m_events;
    QTimer m_startDeadline;
    QTimer m_silence;
};

} // namespace quillory
