#pragma once

#include "Support/Clock.h"

#include <optional>

namespace quillory {

/// A program has taken the clipboard, or it has been left empty.
struct ClipboardChange {
    /// The clipboard's change count once it had changed.
    qint64 changeCount = 0;
    /// The process whose copy it holds, as of that moment; nothing when that can't be told.
    std::optional<qint64> processIdentifier;
    /// When it changed, by the clock of the desktop's input events.
    Duration time{};
    /// Whether the user may have asked that process for the copy: it was sent a copy key that it had not yet
    /// answered, or a key or click reached it just before.
    bool isAskedForByUser = false;

    bool operator==(const ClipboardChange&) const = default;
};

} // namespace quillory
