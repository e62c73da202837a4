#pragma once

#include "Platform/Appearance.h"
#include "Presentation/HUD/HUDPresentation.h"
#include "Settings/Localization/LanguageStore.h"
#include "System/TextCapture/PasteboardBridging.h"

namespace quillory {

/// What every view of the HUD is built from. All of it outlives the views.
struct HUDContext {
    /// Between the island's sides and its content.
    static constexpr int sidePadding = 26;

    HUDPresentation& presentation;
    const LanguageStore& language;
    const Appearance& appearance;
    PasteboardBridging& pasteboard;

    bool reduceMotion() const { return appearance.reducesMotion(); }
    void send(const HUDViewAction& action) const { presentation.onAction(action); }
    void send(HUDPanelAction action) const { send(HUDViewAction::Panel{action}); }
    void submit() const { presentation.submit(reduceMotion()); }
};

} // namespace quillory
