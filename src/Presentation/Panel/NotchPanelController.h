#pragma once

#include "Model/HUDState.h"
#include "Platform/Appearance.h"
#include "Presentation/Display/DisplayGeometryController.h"
#include "Presentation/Panel/HUDPanelAction.h"
#include "Presentation/Panel/HUDPanelFocus.h"
#include "Presentation/Panel/NotchPanel.h"
#include "Support/Clock.h"

namespace quillory {

class SettingsStore;
class Workspace;

/// Presents and retracts the HUD's panel, and handles its keyboard and the clicks around it.
class NotchPanelController final : public QObject {
public:
    NotchPanelController(DisplayGeometryController& displayGeometry, SettingsStore& settings,
                         Workspace& workspace, WindowSystem& windows, const Appearance& appearance,
                         Clock& clock);

    std::function<void(HUDPanelAction)> onAction;
    std::function<void(bool isKey)> onFocusChange;
    /// An animated retraction has begun.
    std::function<void()> onRetract;
    /// The panel has left the screen.
    std::function<void()> onClose;

    NotchPanel& panel();
    const HUDState& state() const;
    bool isPresented() const;

    /// Updates in place for the same mode and request; anything else starts a new presentation.
    void show(HUDPanelContent& content, HUDState state, HUDPresentationSize size,
              HUDScreenPlacement placement, HUDPanelFocus focus);
    void updateState(const HUDState& state);
    void claimKeyboardFocus();
    void hide(bool restoreFocus, bool animated);
    void closeOnOutsideClick();
    void shutdown();
};

} // namespace quillory
