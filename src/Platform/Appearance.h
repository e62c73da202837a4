#pragma once

#include "Support/Observable.h"

namespace quillory {

/// How the desktop wants programs to look and move. SystemAppearance keeps it current; a test assigns it.
struct Appearance {
    Observable<bool> isDark{false};
    Observable<bool> reducesMotion{false};
};

} // namespace quillory
