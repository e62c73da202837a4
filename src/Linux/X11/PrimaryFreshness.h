#pragma once

#include "Linux/X11/EventLag.h"
#include "Linux/X11/ServerMoment.h"
#include "Linux/X11/XcbConnection.h"

#include <QHash>
#include <array>
#include <bitset>

namespace quillory {

/// Whether PRIMARY still holds what its owner shows as selected. Programs keep owning it after a click or a
/// key has taken the highlight away, so it counts only when it was set after the last key or button press
/// that reached its owner. Of a press nothing is kept but its time, under the process that got it; never
/// which key or button it was.
///
/// What is not known counts against PRIMARY: a press before we began to listen, one that the table of
/// processes has forgotten, and one handled too late to tell where it went.
class PrimaryFreshness {
public:
    /// Whether this key, pressed with these modifiers held, is one of our own shortcuts.
    using ShortcutTest = std::function<bool(xcb_keycode_t key, quint16 modifiers)>;

    /// Presses are kept for this many processes; the least recently pressed is forgotten first.
    explicit PrimaryFreshness(Clock& clock, qsizetype keptProcesses = 64);

    /// The shortcut's press never reaches the program, so it does not count. Until this is set, every key
    /// press does.
    ShortcutTest isShortcut;

    /// Whether PRIMARY was set, by the window that still owns it, since we began to listen and after every
    /// press that may have reached the process.
    bool isCurrentFor(qint64 processIdentifier);

    /// The present, to ask later whether a process has been pressed since.
    ServerMoment now() { return catchUp(); }
    /// Whether a press may have reached the process after `moment`.
    bool isPressedSince(const ServerMoment& moment, qint64 processIdentifier);

private:
    /// Takes in every event that the server has sent by now, and returns now.
    ServerMoment catchUp();
    bool handleEvent(const xcb_generic_event_t& event);
    void handleKeyPress(xcb_keycode_t key, bool isRepeat, xcb_timestamp_t time);
    enum class PressedWith { keyboard, pointer };
    void notePress(PressedWith device, xcb_timestamp_t time);
    void notePressOfEveryProcess(const ServerMoment& press);
    bool isAfterEveryPress(const ServerMoment& moment, qint64 processIdentifier) const;
    std::optional<qint64> processWithKeyboard() const;
    std::optional<qint64> processUnderPointer() const;
    /// Also the first window up from it that has one.
    std::optional<qint64> processOf(xcb_window_t window) const;
    void readModifierKeys();
    quint16 heldModifiers() const;
    ServerMoment heard(xcb_timestamp_t serverTime) const { return {serverTime, m_clock.uptime()}; }

    Clock& m_clock;
    qsizetype m_keptProcesses;
    XcbConnection m_x{XcbConnection::Kind::separate};
    const xcb_query_extension_reply_t* m_xinput = nullptr;
    xcb_atom_t m_primary;
    /// The window that was last given PRIMARY, and when. Nothing if that was before we listened.
    std::optional<std::pair<xcb_window_t, ServerMoment>> m_primarySet;
    /// The latest time that the server told.
    ServerMoment m_present;
    QHash<qint64, ServerMoment> m_lastPress;
    /// The last press that counts against every process: one that could not be charged to the process that
    /// got it, or one that the table forgot.
    std::optional<ServerMoment> m_lastPressOfAnyProcess;
    EventLag m_lag{m_clock};
    xcb_window_t m_timeWindow;
    /// The modifier bits that each key makes; 0 for an ordinary key.
    std::array<quint8, 256> m_modifiersOfKey{};
    /// Which of the modifier keys are down, to tell the shortcut's press from the same key alone.
    std::bitset<256> m_heldModifierKeys;
    XcbConnection::Subscription m_events;
};

} // namespace quillory
