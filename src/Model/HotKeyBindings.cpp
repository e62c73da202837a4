/*
 * Provides the default shortcuts, access to a shortcut by its mode, and the check for duplicates.
 */
#include "Model/HotKeyBindings.h"

namespace quillory {

namespace {

auto memberFor(TranslationMode mode)
{
    // The order must match the numeric values of TranslationMode, which serve as the index; at()
    // throws for a value above 2.
    constexpr std::array members{&HotKeyBindings::input, &HotKeyBindings::selection,
                                 &HotKeyBindings::screenshot};
    return members.at(static_cast<std::size_t>(mode));
}

} // namespace

HotKeyBindings HotKeyBindings::defaults()
{
    constexpr quint32 keyA = 0, keyS = 1, keyD = 2;
    return {.input = KeyCombo{keyA, KeyModifiers::option},
            .selection = KeyCombo{keyD, KeyModifiers::option},
            .screenshot = KeyCombo{keyS, KeyModifiers::option}};
}

std::optional<KeyCombo>& HotKeyBindings::operator[](TranslationMode mode)
{
    return this->*memberFor(mode);
}

const std::optional<KeyCombo>& HotKeyBindings::operator[](TranslationMode mode) const
{
    return this->*memberFor(mode);
}

bool HotKeyBindings::hasDuplicates() const
{
    // Two empty optionals compare equal, so each comparison first makes sure of a shortcut: modes
    // without one aren't duplicates.
    return (input && (input == selection || input == screenshot)) || (selection && selection == screenshot);
}

} // namespace quillory
