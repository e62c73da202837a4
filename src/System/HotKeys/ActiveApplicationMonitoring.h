#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace quillory {

/// What the exclusions need to know of the frontmost application.
struct ActiveApplication {
    QString bundleID;
    bool isTerminal = false;

    bool operator==(const ActiveApplication&) const = default;
};

/// Tells which application is frontmost, now and after each activation.
class ActiveApplicationMonitoring {
public:
    using Handler = std::function<void(const std::optional<ActiveApplication>& application)>;

    virtual ~ActiveApplicationMonitoring() = default;

    /// Nothing when no application is frontmost, or it has no identifier.
    virtual std::optional<ActiveApplication> frontmostApplication() const = 0;
    /// Replaces the earlier handler.
    virtual void startMonitoring(Handler onActivation) = 0;
    virtual void stopMonitoring() = 0;
};

} // namespace quillory
