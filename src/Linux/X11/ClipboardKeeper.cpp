#include "Linux/X11/ClipboardKeeper.h"

#include "Linux/Desktop/OwnInstallation.h"

#include <QDataStream>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <span>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quillory {

namespace {

constexpr quint32 formVersion = 1;
constexpr timeval keeperPatience{.tv_sec = 2, .tv_usec = 0};

class Descriptor {
public:
    explicit Descriptor(int number = -1) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return m_number; }
    void reset()
    {
        if (m_number >= 0)
            close(m_number);
        m_number = -1;
    }

private:
    int m_number;
};

/// Returns the process, which ends as soon as it has left the keeper itself behind; -1 if none started.
pid_t spawnKeeper(const QByteArray& program, int input)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    // It outlives whatever our own output goes to.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t usual;
    sigemptyset(&usual);
    for (const int number : {SIGPIPE, SIGTERM, SIGINT, SIGTSTP})
        sigaddset(&usual, number);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &usual);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    QByteArray name = program;
    std::array<char*, 2> arguments{name.data(), nullptr};
    pid_t process = -1;
    if (posix_spawn(&process, program.constData(), &actions, &attributes, arguments.data(), environ) != 0)
        process = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

bool isUnitWidth(int bits)
{
    return bits == 8 || bits == 16 || bits == 32;
}

/// Reads what KeptClipboard::encoded() writes, one field at a time, and no more bytes than its budget. Once
/// a field has failed it reads nothing more: the rest of such input is not worth waiting for.
class FieldReader {
public:
    FieldReader(QIODevice& input, qint64 budget) : m_stream(&input), m_budget(budget) {}

    bool hasFailed() const { return m_hasFailed; }

    template <class Number>
    Number number()
    {
        Number value = 0;
        if (spend(sizeof value)) {
            m_stream >> value;
            m_hasFailed = m_stream.status() != QDataStream::Ok;
        }
        return value;
    }

    /// A byte array as QDataStream writes it: its size, all ones for a null one, and then its bytes.
    QByteArray bytes()
    {
        constexpr quint32 nullSize = 0xffffffff;
        const auto size = number<quint32>();
        QByteArray bytes;
        if (size == nullSize || !spend(size))
            return bytes;
        // It grows as the bytes arrive, so that a size which the input belies costs no memory.
        constexpr qsizetype step = 1024 * 1024;
        while (bytes.size() < qsizetype{size} && !m_hasFailed) {
            const qsizetype start = bytes.size();
            const int piece = int(std::min(step, qsizetype{size} - start));
            bytes.resize(start + piece);
            m_hasFailed = m_stream.readRawData(bytes.data() + start, piece) != piece;
        }
        return bytes;
    }

    /// Whether the input ends here, and nothing before has failed.
    bool isAtEnd()
    {
        char more = 0;
        return !m_hasFailed && m_stream.readRawData(&more, 1) == 0;
    }

private:
    /// Whether `count` more bytes are within the budget, which a field that declares its size must be before
    /// it is read.
    bool spend(qint64 count)
    {
        m_hasFailed = m_hasFailed || count > m_budget;
        if (!m_hasFailed)
            m_budget -= count;
        return !m_hasFailed;
    }

    QDataStream m_stream;
    qint64 m_budget;
    bool m_hasFailed = false;
};

bool sendAll(int socket, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes = bytes.sliced(sent);
    }
    return true;
}

} // namespace

QByteArray KeptClipboard::encoded() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    const auto kept = std::span(contents).first(std::min(contents.size(), mostFormats));
    stream << formVersion << quint32(ownedSince) << quint32(kept.size());
    for (const auto& [format, type, unitBits, data] : kept)
        stream << format << type << qint32(unitBits) << data;
    return bytes;
}

std::optional<KeptClipboard> KeptClipboard::decoded(QIODevice& input)
{
    FieldReader reader(input, mostBytes);
    const auto version = reader.number<quint32>();
    const auto since = reader.number<quint32>();
    const auto count = reader.number<quint32>();
    if (reader.hasFailed() || version != formVersion || count > mostFormats)
        return std::nullopt;
    KeptClipboard clipboard{.ownedSince = since};
    while (clipboard.contents.size() < count) {
        PasteboardSnapshot::Representation representation;
        representation.format = reader.bytes();
        representation.type = reader.bytes();
        representation.unitBits = reader.number<qint32>();
        // Before the data, which is most of the input.
        if (reader.hasFailed() || !isUnitWidth(representation.unitBits))
            return std::nullopt;
        representation.data = reader.bytes();
        if (reader.hasFailed())
            return std::nullopt;
        clipboard.contents.push_back(std::move(representation));
    }
    return reader.isAtEnd() ? std::optional(std::move(clipboard)) : std::nullopt;
}

bool startClipboardKeeper(const KeptClipboard& clipboard)
{
    // A pair of sockets is a pipe whose writer can be spared SIGPIPE, should the keeper be gone.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return false;
    Descriptor ours(ends[0]);
    Descriptor theirs(ends[1]);
    setsockopt(ours.get(), SOL_SOCKET, SO_SNDTIMEO, &keeperPatience, sizeof keeperPatience);

    const pid_t process =
        spawnKeeper(QFile::encodeName(OwnInstallation::program("quillory-clipboard")), theirs.get());
    theirs.reset();
    if (process < 0)
        return false;
    const bool isSent = sendAll(ours.get(), clipboard.encoded());
    ours.reset();
    // Its status says whether the keeper has taken what it was sent, and the clipboard; else nobody will.
    int status = 0;
    pid_t ended = -1;
    do
        ended = waitpid(process, &status, 0);
    while (ended < 0 && errno == EINTR);
    return isSent && ended == process && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace quillory
