#include "Linux/X11/SystemCarbonHotKeyBridge.h"

#include "System/HotKeys/KeyCodeNames.h"

#include <algorithm>

namespace quillory {

namespace {

using Error = HotKeyRegistrationError;

std::optional<int> xkbEventType(const XcbConnection& x)
{
    const QByteArray name = "XKEYBOARD";
    const auto extension =
        x.reply(xcb_query_extension_reply, xcb_query_extension(x.get(), name.size(), name.constData()));
    return extension && extension->present ? std::optional<int>(extension->first_event) : std::nullopt;
}

/// XKB's events share one type and tell their kind in the second byte.
bool isXkbKeymapEvent(const xcb_generic_event_t& event)
{
    constexpr int newKeyboardNotify = 0, mapNotify = 1;
    return event.pad0 == newKeyboardNotify || event.pad0 == mapNotify;
}

/// Sends all the requests before it waits for any, and returns the first error code.
int requestForEach(const XcbConnection& x, const QList<quint16>& states, auto request)
{
    std::vector<xcb_void_cookie_t> cookies;
    std::ranges::transform(states, std::back_inserter(cookies), request);
    int firstError = 0;
    for (const xcb_void_cookie_t cookie : cookies) {
        if (const int error = x.errorOf(cookie); firstError == 0)
            firstError = error;
    }
    return firstError;
}

} // namespace

SystemCarbonHotKeyBridge::SystemCarbonHotKeyBridge(XcbConnection& x, DiagnosticStore* diagnostics)
    : m_x(x)
    , m_diagnostics(diagnostics)
    , m_masks(ModifierMasks::read(x))
    , m_xkbEventType(xkbEventType(x))
    , m_events(x.subscribe([this](const xcb_generic_event_t& event) { return handleEvent(event); }))
{}

SystemCarbonHotKeyBridge::~SystemCarbonHotKeyBridge()
{
    for (const auto& [command, combo] : m_hotKeys)
        ungrab(combo);
    // A press that is still on its way to us would hold the keyboard for good.
    allowKeyboard(XCB_ALLOW_ASYNC_KEYBOARD);
}

void SystemCarbonHotKeyBridge::registerHotKey(KeyCombo combo, HotKeyCommandID command)
{
    // Letting go of an unchanged key, if only for a moment, could lose a press.
    if (const auto held = m_hotKeys.find(command); held != m_hotKeys.end() && held->second == combo)
        return;
    unregister(command);
    if (const auto error = grab(combo))
        throw Error(*error);
    m_hotKeys[command] = combo;
}

void SystemCarbonHotKeyBridge::unregister(HotKeyCommandID command)
{
    const auto hotKey = m_hotKeys.extract(command);
    // While two commands trade combinations, both have one of them for a moment.
    if (!hotKey || holderOf(hotKey.mapped()))
        return;
    if (const int error = ungrab(hotKey.mapped()))
        record(DiagnosticEvent::HotKeyAction::unregistrationFailed, command, error);
}

void SystemCarbonHotKeyBridge::unregisterAll()
{
    while (!m_hotKeys.empty())
        unregister(m_hotKeys.begin()->first);
}

std::optional<Error> SystemCarbonHotKeyBridge::testCanRegister(KeyCombo combo,
                                                               std::optional<HotKeyCommandID> ignoring)
{
    // The server never reports a client's own grab as a conflict.
    if (const auto holder = holderOf(combo))
        return holder == ignoring ? std::nullopt : std::optional<Error>(Error::SystemConflict{});
    const auto error = grab(combo);
    if (!error)
        ungrab(combo);
    return error;
}

void SystemCarbonHotKeyBridge::installHandler(Handler onHotKeyPressed)
{
    removeHandler();
    if (!m_x.isValid())
        throw Error(Error::InstallationFailed{xcb_connection_has_error(m_x.get())});
    m_onHotKeyPressed = std::move(onHotKeyPressed);
}

std::optional<Error> SystemCarbonHotKeyBridge::grab(KeyCombo combo)
{
    const auto key = scanCodeOf(combo.keyCode);
    if (!key)
        return Error::CarbonError{XCB_VALUE};
    const int error = requestForEach(m_x, m_masks.statesFor(combo.modifiers), [&](quint16 state) {
        return xcb_grab_key_checked(m_x.get(), false, m_x.root(), state, *key, XCB_GRAB_MODE_ASYNC,
                                    XCB_GRAB_MODE_SYNC);
    });
    if (error == 0)
        return std::nullopt;
    ungrab(combo);
    return error == XCB_ACCESS ? Error(Error::SystemConflict{}) : Error(Error::CarbonError{error});
}

int SystemCarbonHotKeyBridge::ungrab(KeyCombo combo)
{
    return requestForEach(m_x, m_masks.statesFor(combo.modifiers), [&](quint16 state) {
        return xcb_ungrab_key_checked(m_x.get(), scanCodeOf(combo.keyCode).value(), m_x.root(), state);
    });
}

std::optional<HotKeyCommandID> SystemCarbonHotKeyBridge::holderOf(KeyCombo combo) const
{
    for (const auto& [command, held] : m_hotKeys) {
        if (held == combo)
            return command;
    }
    return std::nullopt;
}

bool SystemCarbonHotKeyBridge::handleEvent(const xcb_generic_event_t& event)
{
    const int type = eventType(event);
    if (type == XCB_KEY_PRESS)
        return handleKeyPress(eventAs<xcb_key_press_event_t>(event));
    if (type == XCB_KEY_RELEASE) {
        m_lastRelease = eventAs<xcb_key_release_event_t>(event);
        if (m_lastRelease.event != m_x.root())
            return false;
        allowKeyboard(XCB_ALLOW_SYNC_KEYBOARD);
        return true;
    }
    if (type == XCB_MAPPING_NOTIFY || (type == m_xkbEventType && isXkbKeymapEvent(event)))
        followKeymap();
    return false;
}

bool SystemCarbonHotKeyBridge::handleKeyPress(const xcb_key_press_event_t& press)
{
    const bool isRepeat = press.detail == m_lastRelease.detail && press.time == m_lastRelease.time;
    // The higher bits are the mouse buttons and the layout.
    const auto command = commandFor(press.detail, press.state & 0xff);
    if (command && !isRepeat) {
        record(DiagnosticEvent::HotKeyAction::carbonReceived, *command);
        if (const Handler handler = m_onHotKeyPressed)
            handler(*command);
    }
    if (press.event != m_x.root())
        return command.has_value();

    // The grab lasts until the hot key is up, and brings us one event at a time. A quick typist's next
    // letter comes before that: it is handed back, to go wherever the keyboard is now.
    allowKeyboard(command || isRepeat ? XCB_ALLOW_SYNC_KEYBOARD : XCB_ALLOW_REPLAY_KEYBOARD);
    return true;
}

std::optional<HotKeyCommandID> SystemCarbonHotKeyBridge::commandFor(xcb_keycode_t key,
                                                                    quint16 modifiers) const
{
    for (const auto& [command, combo] : m_hotKeys) {
        if (scanCodeOf(combo.keyCode) == key && m_masks.statesFor(combo.modifiers).contains(modifiers))
            return command;
    }
    return std::nullopt;
}

void SystemCarbonHotKeyBridge::allowKeyboard(xcb_allow_t mode)
{
    // Not the event's time: the server would ignore that after any newer grab of ours.
    xcb_allow_events(m_x.get(), mode, XCB_CURRENT_TIME);
    m_x.flush();
}

void SystemCarbonHotKeyBridge::followKeymap()
{
    // The grabs are on physical keys, so only a move of the modifiers outdates them.
    const ModifierMasks masks = ModifierMasks::read(m_x);
    if (masks == m_masks)
        return;
    const auto hotKeys = m_hotKeys;
    unregisterAll();
    m_masks = masks;
    for (const auto& [command, combo] : hotKeys) {
        if (const auto error = grab(combo))
            record(DiagnosticEvent::HotKeyAction::registrationFailed, command, error->diagnosticStatus());
        else
            m_hotKeys[command] = combo;
    }
}

void SystemCarbonHotKeyBridge::record(DiagnosticEvent::HotKeyAction action, HotKeyCommandID command,
                                      std::optional<qint32> status)
{
    if (m_diagnostics)
        m_diagnostics->record({.kind = DiagnosticEvent::Kind::hotKey,
                               .mode = modeOf(command),
                               .hotKeyAction = action,
                               .carbonStatus = status});
}

} // namespace quillory
