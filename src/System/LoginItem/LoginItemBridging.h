#pragma once

#include "Support/NamedEnum.h"

namespace quillory {

enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

constexpr auto caseNames(LoginItemStatus)
{
    return std::array{"notRegistered", "enabled", "requiresApproval", "notFound"};
}

/// This program's entry among those that the desktop starts at login.
class LoginItemBridging {
public:
    virtual ~LoginItemBridging() = default;

    virtual LoginItemStatus status() const = 0;
    /// Both return whether they succeeded.
    [[nodiscard]] virtual bool registerItem() = 0;
    [[nodiscard]] virtual bool unregisterItem() = 0;
    virtual void openSystemSettings() = 0;
};

} // namespace quillory
