#pragma once

#include "Model/KeyCombo.h"
#include "System/HotKeys/HotKeyCommandID.h"
#include "System/HotKeys/HotKeyRegistrationError.h"

#include <functional>

namespace quillory {

/// The system's global hot keys, at most one for each command. What throws, throws HotKeyRegistrationError.
class CarbonHotKeyBridging {
public:
    using Handler = std::function<void(HotKeyCommandID)>;

    virtual ~CarbonHotKeyBridging() = default;

    virtual bool isHandlerInstalled() const = 0;
    /// Replaces the command's hot key. If it throws, the command has none.
    virtual void registerHotKey(KeyCombo combo, HotKeyCommandID command) = 0;
    virtual void unregister(HotKeyCommandID command) = 0;
    virtual void unregisterAll() = 0;
    virtual bool isRegistered(HotKeyCommandID command) const = 0;
    /// Why the combination is not free; the hot key of `ignoring` does not count. Changes nothing.
    virtual std::optional<HotKeyRegistrationError>
    testCanRegister(KeyCombo combo, std::optional<HotKeyCommandID> ignoring) = 0;
    /// May throw.
    virtual void installHandler(Handler onHotKeyPressed) = 0;
    virtual void removeHandler() = 0;
};

} // namespace quillory
