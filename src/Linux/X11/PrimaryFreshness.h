#pragma once

#include "Linux/X11/EventLag.h"
#include "Linux/X11/ServerMoment.h"
#include "Linux/X11/XcbConnection.h"

#include <QHash>
#include <array>
#include <bitset>
#include <deque>

namespace quillory {

/// Whether PRIMARY still holds what its owner shows as selected. Programs keep owning it after a click or a
/// key has taken the highlight away, so it counts only when it was set after the last key or button press
/// that reached its owner. Of a press nothing is kept but its time, under the process that got it; never
/// which key or button it was, but for whether it asked for a copy.
///
/// What is not known counts against PRIMARY: a press before we began to listen, one that the table of
/// processes has forgotten, and one handled too late to tell where it went. It also counts as a press that
/// may have asked a program for what it copied then.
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

    /// The present by the server's clock.
    ServerMoment now() { return catchUp(); }
    /// Whether a key or button may have reached the process from `from` to `to`, as it is pressed or, for a
    /// button, as it is let go, which is when most buttons act.
    bool isActedOnBetween(const ServerMoment& from, const ServerMoment& to, qint64 processIdentifier);
    /// Whether the process was sent Ctrl+C, Ctrl+Insert or the Copy key before `moment`, and has not taken or
    /// lost the clipboard since: a busy program answers it when it wakes.
    bool hasCopyRequestBefore(const ServerMoment& moment, qint64 processIdentifier);
    /// The process has taken the clipboard or lost it: what it was asked to copy before is answered.
    void noteClipboardChange(qint64 processIdentifier, const ServerMoment& moment);
    /// We are about to type a keystroke: the next key heard is ours, and asks nothing of the program that
    /// gets it, though it still takes the highlight away. The server's times can't tell: input events carry
    /// a newer time than a property changed in the same turn.
    void expectOwnKey();
    /// Typing it failed.
    void forgetOwnKey() { m_ownKeyFrom.reset(); }

private:
    enum class Press { key, copyKey, button, buttonRelease };
    static bool isKey(Press press) { return press == Press::key || press == Press::copyKey; }
    /// Of a process, or of whichever may have got what could not be told.
    struct Presses {
        /// A key or button press. PRIMARY set before it may no longer be what is selected.
        std::optional<ServerMoment> last;
        /// The latest presses and releases, oldest first.
        std::deque<ServerMoment> actions;
        /// The copy keys pressed since it last took or lost the clipboard.
        std::deque<ServerMoment> copyRequests;
        /// The latest of all, to forget the least recently pressed process first.
        Duration heardAt{};
    };

    /// Takes in every event that the server has sent by now, and returns now.
    ServerMoment catchUp();
    bool handleEvent(const xcb_generic_event_t& event);
    void handleKeyPress(xcb_keycode_t key, bool isRepeat, xcb_timestamp_t time);
    void note(Press press, xcb_timestamp_t time);
    void noteOfEveryProcess(Press press, const ServerMoment& moment);
    /// Keeps the press among those that may have asked for a copy, unless it is our own key.
    bool noteAction(Presses& presses, Press press, const ServerMoment& moment);
    /// Whether the key is the one we typed, which it then no longer expects.
    bool takeOwnKey(const ServerMoment& moment);
    bool isAfterEveryPress(const ServerMoment& moment, qint64 processIdentifier) const;
    std::optional<qint64> processWithKeyboard() const;
    std::optional<qint64> processUnderPointer() const;
    /// Also the first window up from it that has one.
    std::optional<qint64> processOf(xcb_window_t window) const;
    void readKeyboard();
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
    QHash<qint64, Presses> m_presses;
    /// What counts for every process: what could not be charged to the process that got it, or what the
    /// table forgot.
    Presses m_pressesOfAnyProcess;
    /// Since when our own key is expected.
    std::optional<ServerMoment> m_ownKeyFrom;
    EventLag m_lag{m_clock};
    xcb_window_t m_timeWindow;
    /// The modifier bits that each key makes; 0 for an ordinary key.
    std::array<quint8, 256> m_modifiersOfKey{};
    /// The keys that copy with Ctrl held, and those that copy alone.
    std::bitset<256> m_copyKeysWithControl;
    std::bitset<256> m_copyKeys;
    /// Which of the modifier keys are down, to tell the shortcut's press from the same key alone.
    std::bitset<256> m_heldModifierKeys;
    XcbConnection::Subscription m_events;
};

} // namespace quillory
