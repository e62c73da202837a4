/*
 * Recognises a password mask by looking up the first character of the normalized text in a table,
 * then checking the length and the remaining characters.
 */
#include "System/TextCapture/MaskedPassword.h"

#include "Support/Unicode.h"

#include <algorithm>
#include <iterator>

namespace quillory {

namespace {

struct MaskCharacter {
    char32_t character;
    qsizetype shortestRun;
};

constexpr MaskCharacter maskCharacters[] = {
    {U'*', 1}, {U'\u2022', 1}, {U'\u25CF', 1}, {U'\u00B7', 4}, {U'-', 4}, {U'x', 4},
};

} // namespace

bool isMaskedPassword(const QString& text)
{
    const std::u32string characters = unicode::scalars(unicode::normalized(text));
    if (characters.empty())
        return false;
    const auto* mask = std::ranges::find(maskCharacters, characters.front(), &MaskCharacter::character);
    // Four x reach their shortest run and are a mask, three are not, and a single asterisk is
    // enough.
    return mask != std::end(maskCharacters) && std::ssize(characters) >= mask->shortestRun &&
           std::ranges::all_of(characters, [&](char32_t character) { return character == mask->character; });
}

} // namespace quillory
