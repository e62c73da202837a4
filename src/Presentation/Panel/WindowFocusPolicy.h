#pragma once

#include <QtGlobal>
#include <optional>

namespace quillory {

namespace WindowFocusPolicy {

/// Whether closing the HUD should activate the application that was frontmost when it opened. In every other
/// case the keyboard stays where the user put it.
constexpr bool shouldRestore(bool claimedKeyboard, bool contextChanged, std::optional<qint64> previousPID,
                             bool previousTerminated, std::optional<qint64> frontmostPID, qint64 ownPID)
{
    return claimedKeyboard && !contextChanged && !previousTerminated && previousPID &&
           previousPID != ownPID && frontmostPID == ownPID;
}

} // namespace WindowFocusPolicy

} // namespace quillory
