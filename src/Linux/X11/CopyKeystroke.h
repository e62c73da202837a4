#pragma once

#include "Linux/X11/XcbConnection.h"

namespace quillory {

/// Whether a key that is not a modifier is down. While a shortcut's key is, its grab takes every other key.
bool isOrdinaryKeyDown(const XcbConnection& x);

/// Types Ctrl+Insert into whichever window has the keyboard. Unlike Ctrl+C it never interrupts anything.
/// False when the server or the keymap cannot do that.
bool typeCopyKeystroke(const XcbConnection& x);

} // namespace quillory
