/*
 * Puts a panel controller together with fake displays, windows and workspace for a test to steer.
 */
#pragma once

#include "Presentation/Panel/NotchPanelController.h"
#include "support/FakeDisplaySource.h"
#include "support/FakeWindowSystem.h"
#include "support/FakeWorkspace.h"
#include "support/SettingsFixture.h"

namespace quillory {

/// A real panel controller on a fake desktop.
struct PanelFixture : SettingsFixture {
    FakeDisplaySource displays;
    FakeWorkspace workspace;
    FakeWindowSystem windows;
    Appearance appearance;
    DisplayGeometryController displayGeometry{displays};
    // Members are built in order of declaration and destroyed in reverse, so this stays below the
    // ones it is given.
    NotchPanelController panelController{displayGeometry, settings, workspace, windows, appearance, clock};
    HUDPanelContent content;
};

} // namespace quillory
