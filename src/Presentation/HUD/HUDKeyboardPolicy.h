#pragma once

#include "Model/HUDState.h"
#include "Presentation/Panel/HUDPanelAction.h"

#include <QString>
#include <optional>

namespace quillory {

namespace HUDKeyboardPolicy {

/// The command that a key press stands for; nothing when it belongs to the focused view.
///
/// `keyCode` is the physical key, numbered as in a KeyCombo, if it has a number. `characters` is what the key
/// types without modifiers. `hasMarkedText` says that an input method is composing.
std::optional<HUDPanelAction> action(std::optional<int> keyCode, Qt::KeyboardModifiers modifiers,
                                     const QString& characters, const HUDState& state, bool hasMarkedText,
                                     bool hasSelectedText);

} // namespace HUDKeyboardPolicy

} // namespace quillory
