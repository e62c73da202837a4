#pragma once

#include "Model/KeyModifiers.h"

#include <QList>

namespace quillory {

class XcbConnection;

/// Which bits of a key event's state stand for Alt, Super and the locks. The keymap decides.
struct ModifierMasks {
    quint16 alt = 0;
    quint16 super = 0;
    /// Caps Lock, Num Lock and Scroll Lock.
    quint16 locks = 0;

    static ModifierMasks read(const XcbConnection& x);

    /// Every state in which exactly `modifiers` are held: one for each combination of the locks.
    QList<quint16> statesFor(KeyModifiers modifiers) const;

    bool operator==(const ModifierMasks&) const = default;
};

} // namespace quillory
