#pragma once

#include <array>

namespace quillory {

enum class TextCaptureError {
    /// There is no application to read from, or what it copied was not text.
    noSelection,
    permissionDenied,
    /// A password manager or a password field, which must not be read.
    protectedSource,
    /// The selection cannot be read this way: someone has to copy it.
    manualCopyRequired,
};

constexpr auto caseNames(TextCaptureError)
{
    return std::array{"noSelection", "permissionDenied", "protectedSource", "manualCopyRequired"};
}

} // namespace quillory
