#pragma once

#include "Model/KeyModifiers.h"

namespace quillory {

/// One shortcut.
struct KeyCombo {
    /// A virtual key code: it names a physical key, whatever the layout (A is 0, S is 1, D is 2).
    quint32 keyCode = 0;
    KeyModifiers modifiers;

    bool operator==(const KeyCombo&) const = default;

    void jsonFields(auto& field)
    {
        field("keyCode", keyCode);
        field("modifiers", modifiers);
    }
};

} // namespace quillory
