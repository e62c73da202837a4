#pragma once

#include "Model/TranslationMode.h"
#include "Support/OneOf.h"

#include <optional>

namespace quillory {

struct HotKeyRegistrationErrorCases {
    struct DuplicateCombination {
        /// The mode that has the combination already.
        TranslationMode mode;
        bool operator==(const DuplicateCombination&) const = default;
    };
    struct SystemConflict {
        qint32 status = -9878;
        bool operator==(const SystemConflict&) const = default;
    };
    /// Any other refusal; the status is the X server's error code.
    struct CarbonError {
        qint32 status;
        bool operator==(const CarbonError&) const = default;
    };
    struct InstallationFailed {
        qint32 status;
        bool operator==(const InstallationFailed&) const = default;
    };

    using Variant = std::variant<DuplicateCombination, SystemConflict, CarbonError, InstallationFailed>;
};

/// Why a shortcut cannot be used.
struct HotKeyRegistrationError : OneOf<HotKeyRegistrationErrorCases> {
    using OneOf::OneOf;

    QString errorDescription() const;
    std::optional<qint32> diagnosticStatus() const;
};

} // namespace quillory
