/*
 * Gathers the reasons why the HUD can't deliver a translation into one value that holds a single
 * case at a time. Translation and PermissionRequired carry the details that go with them; for the
 * others the case itself says everything.
 */
#pragma once

#include "Model/SystemPermission.h"
#include "Model/TranslationError.h"

namespace quillory {

struct HUDFailureCases {
    struct Translation {
        TranslationError error;
        bool operator==(const Translation&) const = default;
    };
    struct NoSelection : NoPayload {};
    struct NoTextRecognized : NoPayload {};
    struct OCRFailed : NoPayload {};
    struct ScreenCaptureFailed : NoPayload {};
    struct PermissionRequired {
        SystemPermission permission;
        bool operator==(const PermissionRequired&) const = default;
    };
    struct ProtectedSource : NoPayload {};

    using Variant = std::variant<Translation, NoSelection, NoTextRecognized, OCRFailed, ScreenCaptureFailed,
                                 PermissionRequired, ProtectedSource>;
};

using HUDFailure = OneOf<HUDFailureCases>;

} // namespace quillory
