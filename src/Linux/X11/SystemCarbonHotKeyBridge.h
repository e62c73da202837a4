#pragma once

#include "Diagnostics/DiagnosticStore.h"
#include "Linux/X11/KeyboardFreezeGuard.h"
#include "Linux/X11/ModifierMasks.h"
#include "Linux/X11/XcbConnection.h"
#include "System/HotKeys/CarbonHotKeyBridging.h"

#include <map>

namespace quillory {

/// Hot keys as passive grabs of physical keys on the root window.
///
/// A press holds the keyboard still until the handler has returned, so that the letters typed right after
/// it go to the window that the handler focused. With Qt's connection that order is certain, and the hot
/// keys also work while one of our own windows has grabbed the keyboard.
class SystemCarbonHotKeyBridge final : public CarbonHotKeyBridging {
public:
    SystemCarbonHotKeyBridge(XcbConnection& x, DiagnosticStore* diagnostics);
    ~SystemCarbonHotKeyBridge() override;

    bool isHandlerInstalled() const override { return bool(m_onHotKeyPressed); }
    void registerHotKey(KeyCombo combo, HotKeyCommandID command) override;
    void unregister(HotKeyCommandID command) override;
    void unregisterAll() override;
    bool isRegistered(HotKeyCommandID command) const override { return m_hotKeys.contains(command); }
    std::optional<HotKeyRegistrationError> testCanRegister(KeyCombo combo,
                                                           std::optional<HotKeyCommandID> ignoring) override;
    void installHandler(Handler onHotKeyPressed) override;
    void removeHandler() override { m_onHotKeyPressed = nullptr; }

    /// Whether pressing the key with these modifiers held comes to us, whatever the locks are.
    bool isHotKey(xcb_keycode_t key, quint16 modifiers) const
    {
        return commandFor(key, modifiers).has_value();
    }

private:
    /// Takes the combination under every state of the locks, or under none.
    std::optional<HotKeyRegistrationError> grab(KeyCombo combo);
    /// The X error code, 0 for success.
    int ungrab(KeyCombo combo);
    std::optional<HotKeyCommandID> holderOf(KeyCombo combo) const;

    bool handleEvent(const xcb_generic_event_t& event);
    bool handleKeyPress(const xcb_key_press_event_t& press);
    std::optional<HotKeyCommandID> commandFor(xcb_keycode_t key, quint16 modifiers) const;
    void allowKeyboard(xcb_allow_t mode);
    void followKeymap();
    void record(DiagnosticEvent::HotKeyAction action, HotKeyCommandID command,
                std::optional<qint32> status = {});

    XcbConnection& m_x;
    DiagnosticStore* m_diagnostics;
    ModifierMasks m_masks;
    std::optional<int> m_xkbEventType;
    std::map<HotKeyCommandID, KeyCombo> m_hotKeys;
    Handler m_onHotKeyPressed;
    xcb_key_release_event_t m_lastRelease{};
    XcbConnection::Subscription m_events;
    KeyboardFreezeGuard m_freezeGuard{m_x};
};

} // namespace quillory
