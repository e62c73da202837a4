/*
 * Switches the login item on or off through the bridge and keeps the last status and error for
 * display. Each operation refreshes the status first, since it can change outside the program.
 */
#include "System/LoginItem/LoginItemService.h"

#include "Platform/Preferences.h"

namespace quillory {

namespace {

constexpr auto defaultAttemptedKey = "lifecycle.loginItemDefaultAttempted";

} // namespace

LoginItemService::LoginItemService(LoginItemBridging& bridge, Preferences& defaults)
    : m_bridge(bridge)
    , m_defaults(defaults)
    , m_status(bridge.status())
{}

std::optional<QString> LoginItemService::hintKey() const
{
    if (errorKey())
        return errorKey();
    if (status() == LoginItemStatus::requiresApproval)
        return "settings.general.login.approval";
    if (status() == LoginItemStatus::notFound)
        return "settings.general.login.unavailable";
    return std::nullopt;
}

void LoginItemService::refresh()
{
    const LoginItemStatus current = m_bridge.status();
    // An error belongs to the status it arose under, so it goes once the bridge reports another.
    if (current != status())
        m_errorKey = std::nullopt;
    m_status = current;
}

void LoginItemService::applyDefaultOnce()
{
    refresh();
    if (status() == LoginItemStatus::notFound || m_defaults.boolean(defaultAttemptedKey).value_or(false))
        return;
    // Stored before the attempt, so a failed one is not repeated. With notFound nothing is stored,
    // and a later call tries again.
    m_defaults.setBoolean(defaultAttemptedKey, true);
    if (status() == LoginItemStatus::notRegistered)
        setEnabled(true);
}

void LoginItemService::setEnabled(bool enabled)
{
    refresh();
    m_errorKey = std::nullopt;
    if (isEnabled() == enabled)
        return;
    // Registering is not attempted here; the user is sent to the system settings instead.
    if (status() == LoginItemStatus::requiresApproval) {
        openSystemSettings();
        return;
    }
    if (enabled && !m_bridge.registerItem())
        m_errorKey = "settings.general.login.enable_error";
    if (!enabled && !m_bridge.unregisterItem())
        m_errorKey = "settings.general.login.disable_error";
    refresh();
}

} // namespace quillory
