#pragma once

#include "Support/Observable.h"
#include "System/LoginItem/LoginItemBridging.h"

#include <optional>

namespace quillory {

class Preferences;

/// Launch at login. What it reports can be observed, and follows the system only on refresh().
class LoginItemService {
public:
    LoginItemService(LoginItemBridging& bridge, Preferences& defaults);

    LoginItemStatus status() const { return m_status(); }
    bool isEnabled() const { return status() == LoginItemStatus::enabled; }
    /// The string key of the last failure.
    std::optional<QString> errorKey() const { return m_errorKey(); }
    /// The string key of what the user should know beside the switch.
    std::optional<QString> hintKey() const;

    void refresh();
    /// Switches the item on at the first launch that can, and never again.
    void applyDefaultOnce();
    void setEnabled(bool enabled);
    void openSystemSettings() { m_bridge.openSystemSettings(); }

private:
    LoginItemBridging& m_bridge;
    Preferences& m_defaults;
    Observable<LoginItemStatus> m_status;
    Observable<std::optional<QString>> m_errorKey;
};

} // namespace quillory
