/*
 * Models what the HUD is doing as one value with a single case at a time, where Result and Failure
 * carry data. The accessors return pointers into the phase itself, so a pointer must not be used
 * after the phase is destroyed or assigned another case.
 */
#pragma once

#include "Model/HUDFailure.h"
#include "Model/TranslationResult.h"

namespace quillory {

struct HUDPhaseCases {
    struct Hidden : NoPayload {};
    struct Input : NoPayload {};
    struct ScreenshotSelection : NoPayload {};
    struct Loading : NoPayload {};
    struct Result {
        TranslationResult result;
        bool operator==(const Result&) const = default;
    };
    struct Failure {
        HUDFailure failure;
        bool operator==(const Failure&) const = default;
    };
    struct ManualCopyHelp : NoPayload {};
    struct Retracting : NoPayload {};

    using Variant = std::variant<Hidden, Input, ScreenshotSelection, Loading, Result, Failure, ManualCopyHelp,
                                 Retracting>;
};

struct HUDPhase : OneOf<HUDPhaseCases> {
    using OneOf::OneOf;

    /// Null in any other phase.
    const TranslationResult* result() const
    {
        const auto* shown = as<Result>();
        return shown ? &shown->result : nullptr;
    }
    /// Null in any other phase.
    const HUDFailure* failure() const
    {
        const auto* shown = as<Failure>();
        return shown ? &shown->failure : nullptr;
    }
    /// Whether this is a failed translation that is worth another try.
    bool supportsRetry() const
    {
        // Both steps can give null: failure() outside the Failure phase, and as() for another
        // failure such as NoSelection. Neither supports a retry; for a translation the error
        // itself decides.
        const auto* failed = failure() ? failure()->as<HUDFailure::Translation>() : nullptr;
        return failed && failed->error.supportsRetry();
    }
};

} // namespace quillory
