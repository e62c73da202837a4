#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace quillory {

/// Tells which application is frontmost, now and after each activation.
class ActiveApplicationMonitoring {
public:
    using Handler = std::function<void(const std::optional<QString>& bundleID)>;

    virtual ~ActiveApplicationMonitoring() = default;

    virtual std::optional<QString> frontmostBundleIdentifier() const = 0;
    /// Replaces the earlier handler.
    virtual void startMonitoring(Handler onActivation) = 0;
    virtual void stopMonitoring() = 0;
};

} // namespace quillory
