#pragma once

#include <QString>

namespace quillory {

/// Dresses standard buttons, pop-up lists and menus for the black island, whatever the desktop's theme.
QString hudStyleSheet();

} // namespace quillory
