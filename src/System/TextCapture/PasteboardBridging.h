#pragma once

#include "Support/Task.h"
#include "System/TextCapture/ClipboardChange.h"
#include "System/TextCapture/PasteboardSnapshot.h"

#include <QString>
#include <functional>
#include <optional>

namespace quillory {

/// The clipboard. Its contents live in whichever program copied last, so reading is a conversation with that
/// program, which may be slow or frozen: reads are tasks, and give up after a while.
class PasteboardBridging {
public:
    virtual ~PasteboardBridging() = default;

    /// Grows with every copy.
    virtual qint64 changeCount() const = 0;
    /// Tells of each change of the count from now on, in order, on a later turn of the event loop. A copy
    /// into a clipboard that the program already holds changes no count, and is told of by nothing.
    virtual void setChangeHandler(std::function<void(const ClipboardChange&)> handler) = 0;
    /// Nothing when the contents could not be saved in full, and so must not be overwritten.
    virtual Task<std::optional<PasteboardSnapshot>> makeSnapshot(std::stop_token stop) = 0;
    /// The plain text. Nothing when there is none, or when a password manager has marked it secret.
    virtual Task<std::optional<QString>> string(std::stop_token stop) = 0;
    /// The same, read on where another program takes the clipboard meanwhile, as a clipboard manager takes
    /// each copy over at once. It may be either's, so it is only for telling one copy from another.
    virtual Task<std::optional<QString>> comparableString(std::stop_token stop) = 0;
    /// The same for the text that is selected on the desktop, which a middle click pastes.
    virtual Task<std::optional<QString>> selectedString(std::stop_token stop) = 0;
    /// The process whose copy it holds; nothing when that can't be told.
    virtual std::optional<qint64> ownerProcessIdentifier() const = 0;
    /// Puts the snapshot back, unless the count has moved on: a newer copy wins. Returns the count at which
    /// the clipboard holds it again.
    virtual std::optional<qint64> restore(const PasteboardSnapshot& snapshot, qint64 expectedChangeCount) = 0;
    /// Whether it holds what `restore` last put back, and nothing has been copied since.
    virtual bool holdsRestoredContents() const = 0;
    /// Replaces the contents with plain text.
    virtual bool writeString(const QString& text) = 0;
};

} // namespace quillory
