#include "Linux/Desktop/TerminalProcess.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace quillory {

namespace {

/// Where a program opens its end of a new pseudo-terminal. The second is the same multiplexer, reached
/// through the terminals' own file system, as in a container.
bool isTerminalMultiplexer(std::string_view path)
{
    return path == "/dev/ptmx" || path == "/dev/pts/ptmx";
}

} // namespace

std::optional<bool> isTerminalProcess(qint64 processIdentifier)
{
    if (processIdentifier <= 0)
        return std::nullopt;
    const std::string folder = "/proc/" + std::to_string(processIdentifier) + "/fd";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const std::unique_ptr<DIR, decltype(&closedir)> files(fdopendir(descriptor), closedir);
    if (!files) {
        close(descriptor);
        return std::nullopt;
    }

    // The link's text only, never a stat() through it: that would ask each file's own file system, and a
    // remote one can hang.
    char target[32];
    while (const dirent* file = readdir(files.get())) {
        const ssize_t length = readlinkat(descriptor, file->d_name, target, sizeof target);
        if (length > 0 && isTerminalMultiplexer({target, size_t(length)}))
            return true;
    }
    return false;
}

} // namespace quillory
