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

std::optional<KeptClipboard> KeptClipboard::decoded(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    quint32 version = 0;
    quint32 since = 0;
    quint32 count = 0;
    stream >> version >> since >> count;
    if (version != formVersion || count > mostFormats)
        return std::nullopt;
    KeptClipboard clipboard{.ownedSince = since};
    for (quint32 index = 0; index < count && stream.status() == QDataStream::Ok; ++index) {
        PasteboardSnapshot::Representation representation;
        qint32 unitBits = 0;
        stream >> representation.format >> representation.type >> unitBits >> representation.data;
        representation.unitBits = unitBits;
        clipboard.contents.push_back(std::move(representation));
    }
    const bool isWhole = stream.status() == QDataStream::Ok && stream.atEnd();
    const bool hasSaneUnits = std::ranges::all_of(clipboard.contents, [](const auto& representation) {
        return representation.unitBits == 8 || representation.unitBits == 16 || representation.unitBits == 32;
    });
    return isWhole && hasSaneUnits ? std::optional(std::move(clipboard)) : std::nullopt;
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
    // Its status says whether the keeper has taken what it was sent; else nobody will take the clipboard.
    int status = 0;
    pid_t ended = -1;
    do
        ended = waitpid(process, &status, 0);
    while (ended < 0 && errno == EINTR);
    return isSent && ended == process && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace quillory
