#pragma once

#include <QString>
#include <optional>

namespace quillory {

/// Whether this is one of the password managers whose text is never read.
inline bool isProtectedBundleID(const std::optional<QString>& bundleIdentifier)
{
    return bundleIdentifier == "com.agilebits.onepassword7" || bundleIdentifier == "com.1password.1password";
}

} // namespace quillory
