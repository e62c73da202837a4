#pragma once

#include <QtGlobal>
#include <optional>

namespace quillory {

/// Whether the process holds the master side of a pseudo-terminal, which is what makes a program a terminal
/// emulator whatever its window's class or desktop entry. None when its open files may not be looked at, as
/// for another user's process or one that has ended.
///
/// It reads the process's entries under /proc, one for each open file, so it belongs on a worker.
std::optional<bool> isTerminalProcess(qint64 processIdentifier);

} // namespace quillory
