/*
 * Turns a key press into a panel action, or nothing, from its arguments alone. Composition is
 * ruled out first, then a bare Escape closes, and what remains needs Control by itself and a
 * letter that suits the phase.
 */
#include "Presentation/HUD/HUDKeyboardPolicy.h"

#include <utility>

namespace quillory {

namespace {

constexpr int escapeKey = 53;
constexpr std::pair<char, int> commandKeys[]{{'p', 35}, {'c', 8}, {'r', 15}, {'l', 37}};

/// The typed letter wins, for layouts that move it; the key's place serves those that do not have it.
char commandLetter(std::optional<int> keyCode, const QString& characters)
{
    // The whole table is searched by letter before any place is tried: "l" typed on key 35 gives
    // 'l', not 'p'.
    for (const auto& [letter, code] : commandKeys) {
        if (characters.toLower() == QLatin1Char(letter))
            return letter;
    }
    for (const auto& [letter, code] : commandKeys) {
        if (keyCode == code)
            return letter;
    }
    return 0;
}

} // namespace

std::optional<HUDPanelAction> HUDKeyboardPolicy::action(std::optional<int> keyCode,
                                                        Qt::KeyboardModifiers modifiers,
                                                        const QString& characters, const HUDState& state,
                                                        bool hasMarkedText, bool hasSelectedText)
{
    if (hasMarkedText)
        return std::nullopt;

    // Drops flags such as the keypad's, which would defeat the exact comparisons below.
    modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (keyCode == escapeKey && !modifiers)
        return HUDPanelAction::close;
    if (modifiers != Qt::ControlModifier)
        return std::nullopt;

    const char letter = commandLetter(keyCode, characters);
    const bool showsResult = state.phase.is<HUDPhase::Result>();
    if (letter == 'p')
        return HUDPanelAction::togglePin;
    // With text selected this yields nothing, leaving the key to the focused view.
    if (letter == 'c' && showsResult && !hasSelectedText)
        return HUDPanelAction::copyTranslation;
    // Tested before retry, so a result that also supports retry gets speech.
    if (letter == 'r' && showsResult)
        return HUDPanelAction::toggleSpeech;
    if (letter == 'r' && state.phase.supportsRetry())
        return HUDPanelAction::retry;
    if (letter == 'l' && (showsResult || state.phase.is<HUDPhase::Input>()))
        return HUDPanelAction::changeLanguagePair;
    return std::nullopt;
}

} // namespace quillory
