#pragma once

#include <QString>

namespace quillory {

/// Dresses standard buttons, pop-up lists and menus for the black island, whatever the desktop's theme.
QString hudStyleSheet();
/// The part of it for a view that has nothing standard about it but its tool tip.
QString hudToolTipStyleSheet();

} // namespace quillory
