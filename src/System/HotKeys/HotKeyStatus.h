/*
 * Defines the four outcomes of evaluating a shortcut, each with the data needed to explain it;
 * only Registered means that the key is in force.
 */
#pragma once

#include "Model/KeyCombo.h"
#include "System/HotKeys/HotKeyRegistrationError.h"

namespace quillory {

struct HotKeyStatusCases {
    struct Unassigned : NoPayload {};
    struct Registered {
        KeyCombo combo;
        bool operator==(const Registered&) const = default;
    };
    struct DisabledByExclusion {
        KeyCombo combo;
        // The application that was taken as frontmost at that evaluation.
        QString bundleID;
        bool operator==(const DisabledByExclusion&) const = default;
    };
    struct Failed {
        KeyCombo combo;
        HotKeyRegistrationError error;
        bool operator==(const Failed&) const = default;
    };

    using Variant = std::variant<Unassigned, Registered, DisabledByExclusion, Failed>;
};

/// What became of a mode's shortcut when it was last evaluated.
using HotKeyStatus = OneOf<HotKeyStatusCases>;

} // namespace quillory
