#pragma once

namespace quillory {

/// What the key map, the HUD's hints and a click outside ask of the coordinator.
enum class HUDPanelAction { close, copyTranslation, toggleSpeech, changeLanguagePair, togglePin, retry };

} // namespace quillory
