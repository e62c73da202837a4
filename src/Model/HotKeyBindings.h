/*
 * Holds an optional shortcut for each translation mode, with access by name or by mode, equality
 * and a JSON form.
 */
#pragma once

#include "Model/KeyCombo.h"
#include "Model/TranslationMode.h"

namespace quillory {

/// The three shortcuts; a mode may have none.
struct HotKeyBindings {
    std::optional<KeyCombo> input;
    std::optional<KeyCombo> selection;
    std::optional<KeyCombo> screenshot;

    static HotKeyBindings defaults();

    // Refers to the member itself, so assigning std::nullopt through it removes the shortcut.
    std::optional<KeyCombo>& operator[](TranslationMode mode);
    const std::optional<KeyCombo>& operator[](TranslationMode mode) const;
    bool hasDuplicates() const;

    bool operator==(const HotKeyBindings&) const = default;

    void jsonFields(auto& field)
    {
        field("input", input);
        field("selection", selection);
        field("screenshot", screenshot);
    }
};

} // namespace quillory
