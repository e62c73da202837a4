/*
 * Plays one sound at a time, audio through a media player or text through the speech synthesizer,
 * and reports its start and end under the command's ID. prepare() silences the previous sound and
 * begins loading; perform() then starts the new one, or leaves its text in m_waiting until the
 * loader thread has delivered the synthesizer. m_id is zero while no command is under way, and
 * signals that arrive then are not reported.
 */
#include "Speaker.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QUrl>
#include <algorithm>

namespace quillory {

namespace {

/// Qt files a voice whose code it does not know, such as Mandarin's, under the C locale.
QLocale localeWithVoices(const QTextToSpeech& synthesizer, const QLocale& wanted)
{
    const QList<QLocale> available = synthesizer.availableLocales();
    if (available.contains(wanted))
        return wanted;
    // Another territory of the same language will do: if es_ES is wanted and only es_MX is there,
    // es_MX is taken.
    const auto related = std::ranges::find(available, wanted.language(), &QLocale::language);
    return related == available.end() ? QLocale::c() : *related;
}

/// Returns false if the language has no voice.
bool chooseVoice(QTextToSpeech& synthesizer, const QLocale& wanted)
{
    // QLocale turns a name it does not know into the C locale, which would otherwise match voices
    // filed there for other languages.
    if (wanted.language() == QLocale::C)
        return false;
    const QLocale locale = localeWithVoices(synthesizer, wanted);
    if (!synthesizer.availableLocales().contains(locale))
        return false;
    synthesizer.setLocale(locale);

    // The first voice of a locale can be any accent: Caribbean, for English.
    const bool isFiledRight = locale != QLocale::c();
    const QString territory = wanted.territory() == QLocale::UnitedStates
                                  ? "America"
                                  : QLocale::territoryToString(wanted.territory());
    // Gives the start of a voice's name, such as "Spanish (Spain" for es_ES. Under the C locale it
    // stops at the bracket, as in "Chinese (", so that any territory matches.
    const QString name =
        QLocale::languageToString(wanted.language()) + " (" + (isFiledRight ? territory : "");
    for (const QVoice& voice : synthesizer.availableVoices()) {
        if (voice.name().startsWith(name)) {
            synthesizer.setVoice(voice);
            return true;
        }
    }
    // With no name matching, a proper locale still offers a voice of the right language, but one
    // under C could speak another.
    return isFiledRight;
}

} // namespace

Speaker::~Speaker()
{
    // The thread writes to m_loaded, so it must be done before the members are destroyed.
    if (m_loader)
        m_loader->wait();
}

void Speaker::prepare(const QJsonObject& command)
{
    // Cleared first, so that signals raised while the old sound is torn down are not reported.
    m_id = 0;
    m_waiting.reset();
    m_player.reset();
    // disconnect() succeeds only for a live connection, which speak() makes once the synthesizer
    // exists, so m_synthesizer is not null here.
    if (QObject::disconnect(m_utterance))
        m_synthesizer->stop(QTextToSpeech::BoundaryHint::Immediate);

    if (command.contains("audio"))
        m_player = std::make_unique<QMediaPlayer>();
    else if (command.contains("text") || command["prepare"] == "voice")
        loadSynthesizer();
}

void Speaker::loadSynthesizer()
{
    if (m_loader)
        return;
    QThread* const home = QThread::currentThread();
    // The slow constructor runs on the loader's thread. The move has to be made there too, since
    // an object can only be pushed from the thread it lives in.
    m_loader.reset(QThread::create([this, home] {
        m_loaded = std::make_unique<QTextToSpeech>();
        m_loaded->moveToThread(home);
    }));
    // The loader lives here, so this runs here.
    QObject::connect(m_loader.get(), &QThread::finished, m_loader.get(), [this] {
        m_synthesizer = std::move(m_loaded);
        // Holds the newest command's text, if any: prepare() empties m_waiting when another
        // command replaces it.
        if (const std::optional<Speech> speech = std::exchange(m_waiting, std::nullopt))
            speak(*speech);
    });
    m_loader->start();
}

void Speaker::perform(const QJsonObject& command)
{
    m_id = command["id"].toInt();
    m_hasStarted = false;
    // A command without an ID, such as {}, only ends the sound before it or loads the voice.
    if (m_id == 0)
        return;
    // Both libraries would play into the void and call it a success.
    if (QMediaDevices::audioOutputs().isEmpty())
        noteEnded(false);
    else if (command.contains("audio"))
        play(QByteArray::fromBase64(command["audio"].toString().toLatin1()));
    else if (const Speech speech{command["text"].toString(), command["language"].toString()}; !m_synthesizer)
        m_waiting = speech;
    else
        speak(speech);
}

void Speaker::play(const QByteArray& audio)
{
    QMediaPlayer* player = m_player.get();
    // The buffer must live as long as the playback. As a child of the player, like the audio
    // output, it goes when prepare() resets m_player.
    auto* source = new QBuffer(player);
    source->setData(audio);
    source->open(QIODevice::ReadOnly);

    // Connected before the source is set, so that an early failure is caught. If both signals tell
    // of one failure, only the first is reported.
    QObject::connect(player, &QMediaPlayer::errorOccurred, [this] { noteEnded(false); });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::BufferedMedia)
            noteStarted();
        else if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            noteEnded(status == QMediaPlayer::EndOfMedia && m_hasStarted);
    });
    player->setAudioOutput(new QAudioOutput(player));
    // Without a name for it, the player silently plays nothing.
    player->setSourceDevice(source, QUrl("speech.mp3"));
    player->play();
}

void Speaker::speak(const Speech& speech)
{
    if (m_synthesizer->state() == QTextToSpeech::Error ||
        !chooseVoice(*m_synthesizer, QLocale(speech.language))) {
        noteEnded(false);
        return;
    }
    m_utterance = QObject::connect(m_synthesizer.get(), &QTextToSpeech::stateChanged, m_synthesizer.get(),
                                   [this](QTextToSpeech::State state) {
                                       // A Ready before Speaking is the end of the utterance that was
                                       // stopped.
                                       if (state == QTextToSpeech::Speaking)
                                           noteStarted();
                                       else if (state == QTextToSpeech::Error ||
                                                (state == QTextToSpeech::Ready && m_hasStarted))
                                           noteEnded(state == QTextToSpeech::Ready);
                                   });
    m_synthesizer->say(speech.text);
}

void Speaker::noteStarted()
{
    // Speaking or BufferedMedia can come again within one sound, but the exchange lets "started"
    // out once per command.
    if (m_id != 0 && !std::exchange(m_hasStarted, true))
        m_report(m_id, "started");
}

void Speaker::noteEnded(bool succeeded)
{
    if (m_id != 0)
        m_report(std::exchange(m_id, 0), succeeded ? "finished" : "failed");
}

} // namespace quillory
