#pragma once

namespace quillory {

/// What showing the HUD does with the keyboard.
enum class HUDPanelFocus { takeKey, resignKey, keepCurrent };

} // namespace quillory
