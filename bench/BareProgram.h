#pragma once

#include "support/PrivateDesktop.h"

#include <QCoreApplication>

namespace quillory {

/// The yardstick of reference/bare-panel.cpp, on a desktop of its own.
struct BareProgram {
    static constexpr auto panelTitle = "Bare panel";

    PrivateDesktop desktop;
    XWindow window = desktop.open("Bare window", QCoreApplication::applicationDirPath() + "/bare-panel");
};

} // namespace quillory
