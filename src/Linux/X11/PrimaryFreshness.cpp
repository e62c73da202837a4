#include "Linux/X11/PrimaryFreshness.h"

#include "Linux/X11/ClientMessaging.h"

#include <algorithm>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

namespace quillory {

namespace {

/// Within this a press is handled before the user can have moved the pointer to another window or the focus
/// to another program: what we see then is where it went.
constexpr Duration promptness = 50ms;

/// Turning the wheel scrolls, and leaves the selection alone.
bool isWheel(quint32 button)
{
    return button >= 4 && button <= 7;
}

} // namespace

PrimaryFreshness::PrimaryFreshness(Clock& clock, qsizetype keptProcesses)
    : m_clock(clock)
    , m_keptProcesses(keptProcesses)
    , m_primary(m_x.atom("PRIMARY"))
    , m_timeWindow(makeHiddenWindow(m_x))
    , m_events(m_x.subscribe([this](const xcb_generic_event_t& event) { return handleEvent(event); }))
{
    m_x.watchSelection(m_primary);
    // Which lag counts as none is learnt from an event handled at once.
    askServerTime(m_x, m_timeWindow);
    m_x.catchUp();
    readModifierKeys();
    if (const auto keymap = m_x.reply(xcb_query_keymap_reply, xcb_query_keymap(m_x.get()))) {
        for (int key = 0; key < 256; ++key)
            m_heldModifierKeys[key] =
                m_modifiersOfKey[key] != 0 && (keymap->keys[key / 8] & (1 << (key % 8)));
    }

    // Raw events come whoever has the focus or holds a grab, once the client has asked for version 2.1.
    m_xinput = m_x.extension(xcb_input_id);
    if (!m_xinput ||
        !m_x.reply(xcb_input_xi_query_version_reply, xcb_input_xi_query_version(m_x.get(), 2, 2))) {
        m_xinput = nullptr;
        return;
    }
    const struct {
        xcb_input_event_mask_t header;
        quint32 events;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE |
               XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    m_x.errorOf(xcb_input_xi_select_events_checked(m_x.get(), m_x.root(), 1, &mask.header));
}

bool PrimaryFreshness::isCurrentFor(qint64 processIdentifier)
{
    // The press may have come just before the shortcut, whose event went to another connection.
    catchUp();
    return m_primarySet && m_primarySet->first == m_x.selectionOwner(m_primary) &&
           isAfterEveryPress(m_primarySet->second, processIdentifier);
}

bool PrimaryFreshness::isPressedSince(const ServerMoment& moment, qint64 processIdentifier)
{
    catchUp();
    // Without raw events no press is heard, and any may have come.
    return !m_xinput || !isAfterEveryPress(moment, processIdentifier);
}

ServerMoment PrimaryFreshness::catchUp()
{
    askServerTime(m_x, m_timeWindow);
    m_x.catchUp();
    return m_present;
}

bool PrimaryFreshness::isAfterEveryPress(const ServerMoment& moment, qint64 processIdentifier) const
{
    if (m_lastPressOfAnyProcess && !moment.isAtOrAfter(*m_lastPressOfAnyProcess))
        return false;
    const auto lastPress = m_lastPress.constFind(processIdentifier);
    return lastPress == m_lastPress.cend() || moment.isAtOrAfter(*lastPress);
}

bool PrimaryFreshness::handleEvent(const xcb_generic_event_t& event)
{
    if (m_x.isSelectionChange(event)) {
        const auto& change = eventAs<xcb_xfixes_selection_notify_event_t>(event);
        m_lag.note(change.timestamp);
        // The server's time of the change, not the one that the owner claims: some pass an old one.
        if (change.selection == m_primary && change.subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER)
            m_primarySet = {change.owner, heard(change.timestamp)};
    } else if (eventType(event) == XCB_PROPERTY_NOTIFY) {
        const xcb_timestamp_t time = eventAs<xcb_property_notify_event_t>(event).time;
        m_lag.note(time);
        m_present = heard(time);
    } else if (eventType(event) == XCB_MAPPING_NOTIFY) {
        readModifierKeys();
    } else if (m_xinput && eventType(event) == XCB_GE_GENERIC) {
        // Keys and buttons share the layout.
        const auto& raw = eventAs<xcb_input_raw_key_press_event_t>(event);
        if (raw.extension != m_xinput->major_opcode)
            return true;
        if (raw.event_type == XCB_INPUT_RAW_KEY_PRESS)
            handleKeyPress(xcb_keycode_t(raw.detail), raw.flags & XCB_INPUT_KEY_EVENT_FLAGS_KEY_REPEAT,
                           raw.time);
        else if (raw.event_type == XCB_INPUT_RAW_KEY_RELEASE)
            m_heldModifierKeys.reset(xcb_keycode_t(raw.detail));
        else if (raw.event_type == XCB_INPUT_RAW_BUTTON_PRESS && !isWheel(raw.detail))
            notePress(PressedWith::pointer, raw.time);
    }
    return true;
}

void PrimaryFreshness::handleKeyPress(xcb_keycode_t key, bool isRepeat, xcb_timestamp_t time)
{
    if (m_modifiersOfKey[key] != 0) {
        m_heldModifierKeys.set(key);
        return;
    }
    // A held key counts once: Shift+Right held down keeps selecting.
    if (isRepeat || (isShortcut && isShortcut(key, heldModifiers())))
        return;
    notePress(PressedWith::keyboard, time);
}

void PrimaryFreshness::notePress(PressedWith device, xcb_timestamp_t time)
{
    const ServerMoment press = heard(time);
    // The focus and the pointer can be asked only as they are now. While our thread was held up they may
    // have moved on from where the press went, and then it may have gone to any process.
    if (m_lag.note(time) > promptness) {
        notePressOfEveryProcess(press);
        return;
    }
    const std::optional<qint64> processIdentifier =
        device == PressedWith::keyboard ? processWithKeyboard() : processUnderPointer();
    if (!processIdentifier)
        return;
    if (m_lastPress.size() >= m_keptProcesses && !m_lastPress.contains(*processIdentifier)) {
        const auto oldest = std::ranges::min_element(m_lastPress.begin(), m_lastPress.end(), {},
                                                     [](const ServerMoment& entry) { return entry.heardAt; });
        // A process without an entry may be the one forgotten.
        notePressOfEveryProcess(*oldest);
        m_lastPress.erase(oldest);
    }
    m_lastPress[*processIdentifier] = press;
}

void PrimaryFreshness::notePressOfEveryProcess(const ServerMoment& press)
{
    if (!m_lastPressOfAnyProcess || press.isAtOrAfter(*m_lastPressOfAnyProcess))
        m_lastPressOfAnyProcess = press;
}

std::optional<qint64> PrimaryFreshness::processWithKeyboard() const
{
    // Without a window of its own the keyboard goes where the pointer is.
    const xcb_window_t focus = m_x.inputFocus();
    return focus == XCB_NONE ? processUnderPointer() : processOf(focus);
}

std::optional<qint64> PrimaryFreshness::processUnderPointer() const
{
    xcb_window_t window = m_x.root();
    while (const auto pointer = m_x.reply(xcb_query_pointer_reply, xcb_query_pointer(m_x.get(), window))) {
        if (pointer->child == XCB_NONE)
            break;
        window = pointer->child;
    }
    return window == m_x.root() ? std::nullopt : processOf(window);
}

std::optional<qint64> PrimaryFreshness::processOf(xcb_window_t window) const
{
    for (; window != XCB_NONE; window = m_x.parentOf(window)) {
        if (const auto processIdentifier = m_x.processOf(window))
            return processIdentifier;
    }
    return std::nullopt;
}

void PrimaryFreshness::readModifierKeys()
{
    m_modifiersOfKey.fill(0);
    const auto mapping = m_x.reply(xcb_get_modifier_mapping_reply, xcb_get_modifier_mapping(m_x.get()));
    if (!mapping)
        return;
    const int perModifier = mapping->keycodes_per_modifier;
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(mapping.get());
    for (int index = 0; index < 8 * perModifier; ++index) {
        if (keys[index] != 0)
            m_modifiersOfKey[keys[index]] |= 1 << (index / perModifier);
    }
}

quint16 PrimaryFreshness::heldModifiers() const
{
    quint16 modifiers = 0;
    for (std::size_t key = 0; key < m_heldModifierKeys.size(); ++key) {
        if (m_heldModifierKeys[key])
            modifiers |= m_modifiersOfKey[key];
    }
    return modifiers;
}

} // namespace quillory
