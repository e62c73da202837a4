#pragma once

#include "System/TextCapture/PasteboardSnapshot.h"

#include <optional>
#include <xcb/xproto.h>

class QIODevice;

namespace quillory {

/// What quillory-clipboard is to keep on the clipboard once we have quit: the formats, and the time at which
/// we took the clipboard. The keeper takes it as of that time, so that a copy made since wins over it.
struct KeptClipboard {
    /// Well over what any program offers. Each format costs the keeper memory of its own and a place in the
    /// list of targets, which a requestor must be able to take in one reply.
    static constexpr std::size_t mostFormats = 256;
    /// More than anybody copies, and less than would make the keeper a burden.
    static constexpr qint64 mostBytes = qint64{512} * 1024 * 1024;

    std::vector<PasteboardSnapshot::Representation> contents;
    xcb_timestamp_t ownedSince = XCB_CURRENT_TIME;

    /// With the first formats alone, where there are too many.
    QByteArray encoded() const;
    /// Nothing for bytes that encoded() would not have made, or for more than mostBytes of them. It reads no
    /// further than the first bytes that show so, and otherwise up to the end of `input`.
    static std::optional<KeptClipboard> decoded(QIODevice& input);
};

/// Starts quillory-clipboard, from the installation, in a session of its own, and hands it `clipboard`
/// through a pipe. Returns whether it has taken all of it, and the clipboard with it: one of an older release
/// takes the clipboard only once it has answered.
bool startClipboardKeeper(const KeptClipboard& clipboard);

} // namespace quillory
