/*
 * Checks which panel action a key press yields, or that it yields none. Each row gives one press
 * with the phase and the state of the text, and the policy is asked afresh for it, so no row
 * depends on an earlier one.
 */
#include "Presentation/HUD/HUDKeyboardPolicy.h"
#include "support/Testing.h"

namespace quillory {
namespace {

TEST(HUDKeyboardPolicy, MapsAPressByItsKeyThePhaseAndTheText)
{
    using enum HUDPanelAction;
    constexpr int escape = 53, keyC = 8, keyR = 15, keyP = 35, keyL = 37, keyI = 34;
    constexpr auto ctrl = Qt::ControlModifier;
    const HUDPhase result = HUDPhase::Result{};
    const auto failed = [](const TranslationError& error) {
        return HUDPhase::Failure{HUDFailure::Translation{error}};
    };
    // Marked text means an open composition, which keeps Escape from closing the panel; with
    // selected text, Ctrl+C no longer copies the translation. The keypad flag is ignored, whereas
    // an added Shift or Alt makes a press yield nothing. Ctrl+R after a failure depends on the
    // error: a time-out can be retried, an invalid key cannot.
    const struct {
        int keyCode;
        Qt::KeyboardModifiers modifiers;
        QString characters;
        HUDPhase phase;
        std::optional<HUDPanelAction> action;
        bool hasMarkedText = false;
        bool hasSelectedText = false;
    } cases[] = {
        {escape, {}, "", HUDPhase::Loading{}, close},
        {escape, Qt::AltModifier, "", result, {}},
        {escape, {}, "", HUDPhase::Input{}, {}, true},
        {keyP, ctrl | Qt::KeypadModifier, "P", HUDPhase::Loading{}, togglePin},
        {keyP, ctrl | Qt::ShiftModifier, "p", result, {}},
        {keyC, ctrl, "с", result, copyTranslation}, // Cyrillic: the key decides
        {keyI, ctrl, "c", result, copyTranslation}, // Dvorak: the letter decides
        {keyC, ctrl, "c", result, {}, false, true},
        {keyC, ctrl, "c", HUDPhase::Input{}, {}},
        {keyR, ctrl, "r", result, toggleSpeech},
        {keyR, ctrl, "r", failed(TranslationError::timeout()), retry},
        {keyR, ctrl, "r", failed(TranslationError::invalidAPIKey()), {}},
        {keyL, ctrl, "l", HUDPhase::Input{}, changeLanguagePair},
        {keyL, ctrl, "l", HUDPhase::Loading{}, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(HUDKeyboardPolicy::action(each.keyCode, each.modifiers, each.characters, {each.phase},
                                            each.hasMarkedText, each.hasSelectedText),
                  each.action)
            << &each - cases;
}

} // namespace
} // namespace quillory
