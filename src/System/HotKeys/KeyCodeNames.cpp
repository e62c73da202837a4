/*
 * Translates between virtual key codes, X keycodes, Qt modifier flags and the text shown for a
 * shortcut. Two constant tables, one of keys and one of modifiers, are searched in both
 * directions, so a new row serves all the functions here. A key event goes through keyComboOf(),
 * and the resulting combination can then be displayed or mapped back to its X keycode.
 */
#include "System/HotKeys/KeyCodeNames.h"

#include <algorithm>

namespace quillory {

namespace {

struct Key {
    quint32 keyCode;
    /// The X keycode: the kernel's number for the key, plus 8.
    quint8 scanCode;
    // Null for keys without a label of their own, which name() then shows by number.
    const char* name = nullptr;
};

// clang-format off
constexpr Key keys[] = {
    {0, 38, "A"}, {1, 39, "S"}, {2, 40, "D"}, {3, 41, "F"}, {4, 43, "H"}, {5, 42, "G"},
    {6, 52, "Z"}, {7, 53, "X"}, {8, 54, "C"}, {9, 55, "V"}, {11, 56, "B"}, {12, 24, "Q"},
    {13, 25, "W"}, {14, 26, "E"}, {15, 27, "R"}, {16, 29, "Y"}, {17, 28, "T"}, {31, 32, "O"},
    {32, 30, "U"}, {34, 31, "I"}, {35, 33, "P"}, {37, 46, "L"}, {38, 44, "J"}, {40, 45, "K"},
    {45, 57, "N"}, {46, 58, "M"},
    {18, 10, "1"}, {19, 11, "2"}, {20, 12, "3"}, {21, 13, "4"}, {23, 14, "5"}, {22, 15, "6"},
    {26, 16, "7"}, {28, 17, "8"}, {25, 18, "9"}, {29, 19, "0"},
    {24, 21, "="}, {27, 20, "-"}, {30, 35, "]"}, {33, 34, "["}, {39, 48, "'"}, {41, 47, ";"},
    {42, 51, "\\"}, {43, 59, ","}, {44, 61, "/"}, {47, 60, "."},
    {36, 36, "↩"}, {48, 23, "⇥"}, {49, 65, "␣"}, {51, 22, "⌫"}, {53, 9, "⎋"}, {117, 119, "⌦"},
    {123, 113, "←"}, {124, 114, "→"}, {125, 116, "↓"}, {126, 111, "↑"},
    {122, 67, "F1"}, {120, 68, "F2"}, {99, 69, "F3"}, {118, 70, "F4"}, {96, 71, "F5"}, {97, 72, "F6"},
    {98, 73, "F7"}, {100, 74, "F8"}, {101, 75, "F9"}, {109, 76, "F10"}, {103, 95, "F11"}, {111, 96, "F12"},
    // The grave accent, and the extra key of an ISO keyboard
    {50, 49}, {10, 94},
    // Insert, Home, Page Up, End, Page Down, Menu
    {114, 118}, {115, 110}, {116, 112}, {119, 115}, {121, 117}, {110, 135},
    // The keypad: 0 to 9, then . * + / - = and Enter
    {82, 90}, {83, 87}, {84, 88}, {85, 89}, {86, 83}, {87, 84}, {88, 85}, {89, 79}, {91, 80},
    {92, 81}, {65, 91}, {67, 63}, {69, 86}, {75, 106}, {78, 82}, {81, 125}, {76, 104},
    // F13 to F20
    {105, 191}, {107, 192}, {113, 193}, {106, 194}, {64, 195}, {79, 196}, {80, 197}, {90, 198},
    // Japanese keyboards: yen, ro, keypad comma
    {93, 132}, {94, 97}, {95, 129},
};
// clang-format on

struct Modifier {
    // Command pairs with Qt::ControlModifier and control with Qt::MetaModifier. Both directions
    // use this table, so flags read by keyModifiersOf() come back unchanged from
    // menuModifierFlags().
    KeyModifiers modifier;
    Qt::KeyboardModifier flag;
    char16_t symbol;
};

/// In the order in which they are written.
constexpr Modifier modifierKeys[] = {{KeyModifiers::control, Qt::MetaModifier, u'⌃'},
                                     {KeyModifiers::option, Qt::AltModifier, u'⌥'},
                                     {KeyModifiers::shift, Qt::ShiftModifier, u'⇧'},
                                     {KeyModifiers::command, Qt::ControlModifier, u'⌘'}};

// The member pointer picks the column to search, by key code or by scan code. The value stays 32
// bits wide: cut to 8 bits, a scan code of 294 would become 38 and pass for the A key.
const Key* findKey(auto Key::* field, quint32 value)
{
    const Key* key = std::ranges::find(keys, value, field);
    return key == std::end(keys) ? nullptr : key;
}

} // namespace

QString KeyCodeNames::name(quint32 keyCode)
{
    const Key* key = findKey(&Key::keyCode, keyCode);
    return key && key->name ? QString::fromUtf8(key->name) : QString("Key(%1)").arg(keyCode);
}

QString symbolString(KeyModifiers modifiers)
{
    QString symbols;
    for (const Modifier& key : modifierKeys) {
        if (modifiers.contains(key.modifier))
            symbols += QChar(key.symbol);
    }
    return symbols;
}

QString formattedDisplayString(KeyCombo combo)
{
    const QString symbols = symbolString(combo.modifiers);
    const QString name = KeyCodeNames::name(combo.keyCode);
    // The space stands only between glyphs and name: shift and command with code 122 give "⇧⌘ F1",
    // and the same key alone gives "F1".
    return symbols.isEmpty() ? name : symbols + ' ' + name;
}

QString keyEquivalentCharacter(KeyCombo combo)
{
    const QString name = KeyCodeNames::name(combo.keyCode);
    // Counts UTF-16 units, and each glyph in the table is a single one. So "A" gives "a" and "↩"
    // stays as it is, while "F1" and "Key(10)" give an empty string.
    return name.size() == 1 ? name.toLower() : QString();
}

Qt::KeyboardModifiers menuModifierFlags(KeyModifiers modifiers)
{
    Qt::KeyboardModifiers flags;
    for (const Modifier& key : modifierKeys)
        flags.setFlag(key.flag, modifiers.contains(key.modifier));
    return flags;
}

std::optional<quint8> scanCodeOf(quint32 keyCode)
{
    const Key* key = findKey(&Key::keyCode, keyCode);
    return key ? std::optional(key->scanCode) : std::nullopt;
}

std::optional<quint32> keyCodeOf(quint32 nativeScanCode)
{
    const Key* key = findKey(&Key::scanCode, nativeScanCode);
    // Absence needs the optional, because 0 is a valid key code, that of A.
    return key ? std::optional(key->keyCode) : std::nullopt;
}

KeyModifiers keyModifiersOf(Qt::KeyboardModifiers modifiers)
{
    KeyModifiers held;
    for (const Modifier& key : modifierKeys) {
        // Flags without a row, such as Qt::KeypadModifier, are dropped and do not become part of
        // the shortcut.
        if (modifiers.testFlag(key.flag))
            held |= key.modifier;
    }
    return held;
}

std::optional<KeyCombo> keyComboOf(quint32 nativeScanCode, Qt::KeyboardModifiers modifiers)
{
    const auto keyCode = keyCodeOf(nativeScanCode);
    // Scan code 38 with Qt::AltModifier gives key code 0 with option, whatever character the
    // layout puts on that key.
    return keyCode ? std::optional(KeyCombo{*keyCode, keyModifiersOf(modifiers)}) : std::nullopt;
}

} // namespace quillory
