#pragma once

#include "System/TextCapture/PasteboardSnapshot.h"

#include <optional>
#include <xcb/xproto.h>

namespace quillory {

/// What quillory-clipboard is to keep on the clipboard once we have quit: the formats, and the time at which
/// we took the clipboard. The keeper takes it as of that time, so that a copy made since wins over it.
struct KeptClipboard {
    std::vector<PasteboardSnapshot::Representation> contents;
    xcb_timestamp_t ownedSince = XCB_CURRENT_TIME;

    QByteArray encoded() const;
    static std::optional<KeptClipboard> decoded(const QByteArray& bytes);
};

/// Starts quillory-clipboard, from the installation, in a session of its own, and hands it `clipboard`
/// through a pipe. Returns whether it has all of it; it then takes the clipboard of its own accord.
bool startClipboardKeeper(const KeptClipboard& clipboard);

} // namespace quillory
