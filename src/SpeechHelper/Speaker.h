#pragma once

#include <QJsonObject>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

namespace quillory {

/// Carries out the commands that main.cpp describes.
class Speaker {
public:
    using Report = std::function<void(int id, const char* event)>;

    explicit Speaker(Report report) : m_report(std::move(report)) {}
    ~Speaker();

    /// Ends the current sound, and loads what the command needs.
    void prepare(const QJsonObject& command);
    void perform(const QJsonObject& command);

private:
    struct Speech {
        QString text;
        QString language;
    };

    /// The synthesizer takes seconds to start, in which sounds and commands must not wait for it.
    void loadSynthesizer();
    void play(const QByteArray& audio);
    void speak(const Speech& speech);
    void noteStarted();
    void noteEnded(bool succeeded);

    Report m_report;
    /// Of the command under way.
    int m_id = 0;
    bool m_hasStarted = false;
    std::unique_ptr<QMediaPlayer> m_player;
    /// Loads the synthesizer into m_loaded, and hands it over as it finishes. Kept to the end.
    std::unique_ptr<QThread> m_loader;
    std::unique_ptr<QTextToSpeech> m_loaded;
    std::unique_ptr<QTextToSpeech> m_synthesizer;
    /// Of the command under way, until the synthesizer is there.
    std::optional<Speech> m_waiting;
    QMetaObject::Connection m_utterance;
};

} // namespace quillory
