#pragma once

#include "Model/HUDPhase.h"
#include "Model/RequestID.h"
#include "Model/TranslationMode.h"

namespace quillory {

/// What the HUD shows, and for which request.
struct HUDState {
    HUDPhase phase;
    std::optional<TranslationMode> mode;
    std::optional<RequestID> requestID;
    bool isPinned = false;

    static HUDState hidden() { return {}; }

    bool operator==(const HUDState&) const = default;
};

} // namespace quillory
