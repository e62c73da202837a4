#pragma once

#include <QWindow>

#include <functional>

namespace quillory {

/// Runs `work` on the turn after the window's first frame has reached the screen: for what should be ready
/// soon but must not hold up that frame.
void afterFirstFrame(QWindow& window, std::function<void()> work);

} // namespace quillory
