/*
 * Defines the messages a HUD view can send as one variant type, with a struct for each case that
 * holds just the data the case needs.
 */
#pragma once

#include "Model/LanguageCode.h"
#include "Model/SystemPermission.h"
#include "Presentation/Panel/HUDPanelAction.h"
#include "Support/OneOf.h"

namespace quillory {

// A new case needs its struct here and its entry in Variant.
struct HUDViewActionCases {
    // Carries a whole panel action, so those need no cases of their own here.
    struct Panel {
        HUDPanelAction action;
        bool operator==(const Panel&) const = default;
    };
    struct Submit {
        QString text;
        bool operator==(const Submit&) const = default;
    };
    struct OpenPermission {
        SystemPermission permission;
        bool operator==(const OpenPermission&) const = default;
    };
    struct ApplyLanguages {
        LanguageCode source;
        LanguageCode target;
        bool operator==(const ApplyLanguages&) const = default;
    };
    // The cases without a payload say everything by their type.
    struct Focus : NoPayload {};
    /// The line break is already in the draft.
    struct Newline : NoPayload {};
    struct ChooseLanguages : NoPayload {};
    struct AutomaticLanguages : NoPayload {};

    using Variant = std::variant<Panel, Submit, OpenPermission, ApplyLanguages, Focus, Newline,
                                 ChooseLanguages, AutomaticLanguages>;
};

/// What the HUD's views send back to the coordinator.
using HUDViewAction = OneOf<HUDViewActionCases>;

} // namespace quillory
