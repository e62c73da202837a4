#pragma once

#include <QJsonObject>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <functional>
#include <memory>

namespace quillory {

/// Carries out the commands that main.cpp describes.
class Speaker {
public:
    using Report = std::function<void(int id, const char* event)>;

    explicit Speaker(Report report) : m_report(std::move(report)) {}

    /// Ends the current sound, and loads what the command needs.
    void prepare(const QJsonObject& command);
    void perform(const QJsonObject& command);

private:
    void play(const QByteArray& audio);
    void speak(const QString& text, const QString& language);
    void noteStarted();
    void noteEnded(bool succeeded);

    Report m_report;
    /// Of the command under way.
    int m_id = 0;
    bool m_hasStarted = false;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QTextToSpeech> m_synthesizer;
    QMetaObject::Connection m_utterance;
};

} // namespace quillory
