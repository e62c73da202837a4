// quillory-speech makes Quillory's sounds. It reads commands from its standard input, one JSON object a line,
// each of which ends the sound before it:
//
//     {"id": 1, "audio": "<Base64>"}
//     {"id": 2, "text": "Hola", "language": "es"}
//     {"prepare": "voice"}
//     {}
//
// The third loads the system voice, which takes seconds, while the helper goes on with what it is given.
// It answers in the same form, {"id": 1, "event": "started"} and then "finished" or "failed", and quits at
// the end of its input.

#include "Speaker.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

class CommandReader {
public:
    CommandReader() { fcntl(STDIN_FILENO, F_SETFL, O_NONBLOCK); }

    /// Takes in what has arrived. Only the newest command matters; the end of the input counts as an empty
    /// one.
    std::optional<QJsonObject> newest()
    {
        std::array<char, 65536> chunk{};
        ssize_t count = 0;
        while ((count = read(STDIN_FILENO, chunk.data(), chunk.size())) > 0)
            m_unread.append(chunk.data(), count);
        m_isAtEnd = count == 0;
        if (m_isAtEnd)
            return QJsonObject();

        QByteArrayList lines = m_unread.split('\n');
        m_unread = lines.takeLast();
        return lines.isEmpty() ? std::nullopt : std::optional(QJsonDocument::fromJson(lines.last()).object());
    }

    bool isAtEnd() const { return m_isAtEnd; }

private:
    QByteArray m_unread;
    bool m_isAtEnd = false;
};

void report(int id, const char* event)
{
    std::printf("{\"id\":%d,\"event\":\"%s\"}\n", id, event);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Quillory");

    quillory::Speaker speaker(report);
    CommandReader reader;
    const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::optional<QJsonObject> command = reader.newest();
        while (command) {
            // Loading can take seconds, in which the user may have changed their mind.
            speaker.prepare(*command);
            const QJsonObject prepared = *command;
            command = reader.isAtEnd() ? std::nullopt : reader.newest();
            if (!command)
                speaker.perform(prepared);
        }
        if (reader.isAtEnd())
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
