#pragma once

#include "Model/KeyCombo.h"

#include <QString>
#include <optional>

namespace quillory {

namespace KeyCodeNames {

/// The key's label on a US keyboard, whatever the layout: "A", "F1", "↩", or "Key(10)" for one without a
/// name.
QString name(quint32 keyCode);

} // namespace KeyCodeNames

/// The glyphs of the modifiers, as in "⌃⌥⇧⌘". Views draw them through PlatformWording.
QString symbolString(KeyModifiers modifiers);
/// As in "⌥ A".
QString formattedDisplayString(KeyCombo combo);
/// The key's name in lower case if that is one character, else empty.
QString keyEquivalentCharacter(KeyCombo combo);
Qt::KeyboardModifiers menuModifierFlags(KeyModifiers modifiers);

/// The X keycode of the physical key that a virtual key code stands for, if a PC keyboard has that key.
std::optional<quint8> scanCodeOf(quint32 keyCode);
/// The virtual key code for QKeyEvent::nativeScanCode(). Nothing for a modifier, and for a key that has no
/// such code and so cannot be bound.
std::optional<quint32> keyCodeOf(quint32 nativeScanCode);
KeyModifiers keyModifiersOf(Qt::KeyboardModifiers modifiers);
/// The shortcut that a key event spells.
std::optional<KeyCombo> keyComboOf(quint32 nativeScanCode, Qt::KeyboardModifiers modifiers);

} // namespace quillory
