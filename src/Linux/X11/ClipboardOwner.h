#pragma once

#include "Linux/X11/ClientProcesses.h"
#include "Linux/X11/XcbConnection.h"
#include "System/TextCapture/PasteboardSnapshot.h"

#include <QDeadlineTimer>
#include <functional>
#include <map>

namespace quillory {

/// Counts the changes of CLIPBOARD, and serves its contents while they are ours. It has a connection of its
/// own, belongs to the thread that made it, and waits for no other program until it is destroyed (or told
/// to serve, as quillory-clipboard does).
class ClipboardOwner {
public:
    using Representations = std::vector<PasteboardSnapshot::Representation>;
    /// The clipboard has a new owner, or none.
    struct Change {
        qint64 changeCount = 0;
        /// The server's time of the change.
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        std::optional<qint64> processIdentifier;
    };
    using ChangeObserver = std::function<void(const Change&)>;

    ClipboardOwner();
    /// Contents die with their owner, so this hands ours to the desktop's clipboard manager or, if there is
    /// none, to quillory-clipboard. A secret goes to neither.
    ~ClipboardOwner();

    /// Whether it has reached the X server, and not lost it since.
    bool isConnected() const { return m_x.isValid(); }
    qint64 changeCount();
    /// Is told of each change as it is heard, with the process of its owner at that moment: one that quits at
    /// once is still told where it was among those that remember() found.
    void observeChanges(ChangeObserver observer) { m_observer = std::move(observer); }
    void rememberClients() { m_clients.remember(); }
    /// Fails when `expectedChangeCount` is given and the count is another. Returns the count at which it
    /// holds the contents.
    std::optional<qint64> replace(Representations contents, std::optional<qint64> expectedChangeCount);
    /// Takes the clipboard as of `since`, when another owner took it with these contents. Fails if it has
    /// changed hands since then.
    bool adopt(Representations contents, xcb_timestamp_t since);
    /// Answers requests until the clipboard is another's, or the connection is lost.
    void serveWhileOwner();

private:
    /// A requestor's window and the property in which it wants the data.
    using Destination = std::pair<xcb_window_t, xcb_atom_t>;
    struct PiecewiseTransfer {
        PasteboardSnapshot::Representation source;
        qsizetype sent = 0;
        QDeadlineTimer abandoned;
    };

    void handle(const xcb_generic_event_t& event);
    /// The clipboard has a new owner, or none, as of `time`.
    void noteOwnerChange(xcb_window_t owner, xcb_timestamp_t time);
    /// Handles every event that the server has sent by now.
    void catchUp();
    /// Answers requests until `isDone` holds, the deadline passes or the connection is lost.
    void serveUntil(const std::function<bool()>& isDone, QDeadlineTimer deadline);
    /// Whether the manager has saved every format.
    bool handOverToManager();
    void answer(const xcb_selection_request_event_t& request);
    bool deliver(xcb_atom_t target, Destination destination);
    bool deliverEach(Destination destination);
    void deliverNextPiece(Destination destination);
    void store(Destination destination, xcb_atom_t type, int unitBits, QByteArrayView data);

    XcbConnection m_x{XcbConnection::Kind::separate};
    xcb_atom_t m_clipboard;
    xcb_window_t m_window;
    int m_ownerChangeEvent = -1;
    qint64 m_changeCount = 0;
    xcb_timestamp_t m_serverTime = XCB_CURRENT_TIME;
    xcb_timestamp_t m_ownedSince = XCB_CURRENT_TIME;
    bool m_isOwner = false;
    /// The property of the manager's answer; XCB_NONE if it could not save.
    std::optional<xcb_atom_t> m_managerAnswer;
    Representations m_contents;
    std::map<Destination, PiecewiseTransfer> m_transfers;
    ClientProcesses m_clients{m_x};
    ChangeObserver m_observer;
    XcbConnection::Subscription m_subscription;
};

} // namespace quillory
