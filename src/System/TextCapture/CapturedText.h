/*
 * Carries captured text from the service that read it to the caller, with how and where it was
 * read.
 */
#pragma once

#include <QString>
#include <optional>

namespace quillory {

enum class CaptureMethod { accessibility, clipboard };

struct CapturedText {
    /// Never blank.
    QString text;
    CaptureMethod method = CaptureMethod::accessibility;
    std::optional<QString> sourceBundleIdentifier;

    bool operator==(const CapturedText&) const = default;
};

} // namespace quillory
