/*
 * Owns CLIPBOARD from a hidden window, counts its changes of owner and answers the programs that
 * paste. Events reach handle() through the subscription or through catchUp(), which empties the
 * queue; serveUntil() sleeps on the socket between two such rounds. Code that waits for something
 * watches the members that handle() sets: m_isOwner, m_managerAnswer and m_serverTime. Small
 * contents are stored in one go, while large ones stay in m_transfers and move on by one piece
 * each time the requestor deletes the property. The destructor still needs this machinery, as a
 * manager or keeper may ask for the contents during the handover.
 */
#include "Linux/X11/ClipboardOwner.h"

#include "Linux/X11/ClientMessaging.h"
#include "Linux/X11/ClipboardKeeper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <xcb/xfixes.h>

namespace quillory {

namespace {

using namespace std::chrono_literals;

/// Below the size of a request that every X server takes.
constexpr qsizetype pieceSize = qsizetype{240} * 1024;
// Runs anew with each piece. It is looked at when the clipboard goes to another owner, which is
// when transfers that have stalled are dropped.
constexpr auto requestorPatience = 10s;
constexpr auto managerPatience = 3s;
constexpr auto keeperPatience = 2s;

// A view, not a copy: the numbers must outlive its use. A list written in the call to store()
// does, as it lives to the end of that statement.
QByteArrayView bytesOf(const QList<quint32>& numbers)
{
    return {reinterpret_cast<const char*>(numbers.constData()), numbers.size() * qsizetype{sizeof(quint32)}};
}

} // namespace

ClipboardOwner::ClipboardOwner() : m_clipboard(m_x.atom("CLIPBOARD")), m_window(makeHiddenWindow(m_x))
{
    // Without XFixes m_ownerChangeEvent stays -1, which is no event's type, and the count does not
    // move. The version has to be exchanged before the extension takes any other request.
    if (const auto* xfixes = m_x.extension(xcb_xfixes_id)) {
        m_ownerChangeEvent = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
        m_x.reply(xcb_xfixes_query_version_reply, xcb_xfixes_query_version(m_x.get(), 1, 0));
        xcb_xfixes_select_selection_input(m_x.get(), m_window, m_clipboard,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    }
    m_subscription = m_x.subscribe([this](const xcb_generic_event_t& event) {
        handle(event);
        return true;
    });
    m_x.sync();
}

ClipboardOwner::~ClipboardOwner()
{
    // A loss of the clipboard may still be waiting unread. Without this, contents that are no
    // longer current could be handed over.
    catchUp();
    // A password is better forgotten than kept.
    if (!m_isOwner || !m_x.isValid() ||
        std::ranges::any_of(m_contents, &PasteboardSnapshot::Representation::marksSecret))
        return;
    if (handOverToManager())
        return;
    if (startClipboardKeeper({m_contents, m_ownedSince}))
        // The keeper has the clipboard by the time it says so, but one of an older release takes it only
        // afterwards, and until then a paste is still ours to answer.
        serveUntil([this] { return !m_isOwner; }, QDeadlineTimer(keeperPatience));
    else
        std::fputs("Quillory could not keep the clipboard after quitting: what it held there is lost.\n",
                   stderr);
}

// Handles the waiting events first, so the observer may be called from in here.
qint64 ClipboardOwner::changeCount()
{
    catchUp();
    return m_changeCount;
}

// With a count of 7 and 7 expected, or nothing expected, the server announces our taking over, the
// second look finds 8, and 8 is returned. With 6 expected no request is made, both looks find 7,
// and the old contents stay as they were.
std::optional<qint64> ClipboardOwner::replace(Representations contents,
                                              std::optional<qint64> expectedChangeCount)
{
    // Nobody may copy between the look at the count and the taking over.
    xcb_grab_server(m_x.get());
    // Ownership needs the present time, which the server tells only in an event.
    askServerTime(m_x, m_window);
    const qint64 count = changeCount();
    if (count == expectedChangeCount.value_or(count))
        xcb_set_selection_owner(m_x.get(), contents.empty() ? XCB_NONE : m_window, m_clipboard, m_serverTime);
    // While the server is ours, ours is the one change.
    const qint64 ours = changeCount();
    // The flush must follow: while the ungrabbing sits in our buffer, every other program's
    // requests to the server stand still.
    xcb_ungrab_server(m_x.get());
    m_x.flush();

    if (ours == count)
        return std::nullopt;
    // Requests sent since the ungrabbing wait until events are next handled, and so meet the new
    // contents.
    m_contents = std::move(contents);
    // This time answers TIMESTAMP, and goes to the manager and the keeper as the time of our
    // ownership.
    m_ownedSince = m_serverTime;
    return ours;
}

// XCB_CURRENT_TIME as `since` stands for the server's present time, and so would win over any
// earlier copy. On failure the contents held so far are left alone.
bool ClipboardOwner::adopt(Representations contents, xcb_timestamp_t since)
{
    // The server ignores this if the clipboard has changed hands since then.
    xcb_set_selection_owner(m_x.get(), m_window, m_clipboard, since);
    m_isOwner = m_x.selectionOwner(m_clipboard) == m_window;
    if (m_isOwner) {
        m_contents = std::move(contents);
        m_ownedSince = since;
    }
    return m_isOwner;
}

void ClipboardOwner::serveWhileOwner()
{
    serveUntil([this] { return !m_isOwner; }, QDeadlineTimer(QDeadlineTimer::Forever));
}

void ClipboardOwner::serveUntil(const std::function<bool()>& isDone, QDeadlineTimer deadline)
{
    pollfd socket{.fd = xcb_get_file_descriptor(m_x.get()), .events = POLLIN};
    // Events that XCB has already read from the socket would not wake poll(), so they are handled
    // before the first wait.
    catchUp();
    while (!isDone() && m_x.isValid() && !deadline.hasExpired()) {
        // A deadline of Forever has -1 remaining, which poll() takes as no limit. A signal merely
        // leads to another round.
        if (poll(&socket, 1, int(deadline.remainingTime())) < 0 && errno != EINTR)
            return;
        catchUp();
    }
}

void ClipboardOwner::catchUp()
{
    m_x.sync();
    while (const XcbOwned<xcb_generic_event_t> event{xcb_poll_for_event(m_x.get())})
        handle(*event);
}

void ClipboardOwner::handle(const xcb_generic_event_t& event)
{
    const int type = eventType(event);
    if (type == m_ownerChangeEvent) {
        if (const auto& change = eventAs<xcb_xfixes_selection_notify_event_t>(event);
            change.selection == m_clipboard)
            noteOwnerChange(change.owner, change.timestamp);
    } else if (type == XCB_SELECTION_CLEAR) {
        // Without XFixes this is the only word of a loss.
        if (eventAs<xcb_selection_clear_event_t>(event).selection == m_clipboard) {
            m_isOwner = false;
            m_contents.clear();
        }
    } else if (type == XCB_SELECTION_REQUEST) {
        answer(eventAs<xcb_selection_request_event_t>(event));
    } else if (type == XCB_SELECTION_NOTIFY) {
        // A refusal arrives as property 0. It is stored too, so that it ends the wait in
        // handOverToManager() at once.
        m_managerAnswer = eventAs<xcb_selection_notify_event_t>(event).property;
    } else if (type == XCB_PROPERTY_NOTIFY) {
        // replace() takes the clipboard at the time noted here. A deletion means that the
        // requestor has read what was there and is ready for more.
        const auto& change = eventAs<xcb_property_notify_event_t>(event);
        m_serverTime = change.time;
        if (change.state == XCB_PROPERTY_DELETE)
            deliverNextPiece({change.window, change.atom});
    }
}

void ClipboardOwner::noteOwnerChange(xcb_window_t owner, xcb_timestamp_t time)
{
    ++m_changeCount;
    // The observer runs while m_isOwner and m_contents still describe the state before this
    // change.
    if (m_observer)
        m_observer({.changeCount = m_changeCount,
                    .time = time,
                    .processIdentifier = owner == XCB_NONE ? std::nullopt : m_clients.processOf(owner)});
    m_isOwner = owner == m_window;
    // A transfer has its own copy of the data, so one that is under way goes on after the contents
    // are cleared.
    if (!m_isOwner) {
        m_contents.clear();
        std::erase_if(m_transfers, [](const auto& entry) { return entry.second.abandoned.hasExpired(); });
    }
}

bool ClipboardOwner::handOverToManager()
{
    const xcb_atom_t manager = m_x.atom("CLIPBOARD_MANAGER");
    if (m_x.selectionOwner(manager) == XCB_NONE)
        return false;
    // The manager is told which formats to save, and answers with this property if it has saved them.
    QList<quint32> formats;
    for (const auto& representation : m_contents)
        formats << m_x.atom(representation.format);
    const Destination list{m_window, m_x.atom("QUILLORY_SAVE_TARGETS")};
    // The list must be in place before the request, as the manager reads it from our window.
    store(list, XCB_ATOM_ATOM, 32, bytesOf(formats));
    xcb_convert_selection(m_x.get(), m_window, manager, m_x.atom("SAVE_TARGETS"), list.second, m_ownedSince);
    m_x.flush();
    // The manager fetches each format by ordinary requests, which are answered during this wait. A
    // refusal and an expired deadline both fail the comparison below.
    serveUntil([this] { return m_managerAnswer.has_value(); }, QDeadlineTimer(managerPatience));
    return m_managerAnswer == list.second;
}

void ClipboardOwner::answer(const xcb_selection_request_event_t& request)
{
    // The oldest clients name no property, and expect the target's name to be used.
    const Destination destination{request.requestor, request.property ? request.property : request.target};
    const bool isDelivered = request.target == m_x.atom("MULTIPLE") ? deliverEach(destination)
                                                                    : deliver(request.target, destination);
    // Sent last, since the requestor reads the property as soon as it hears of it.
    answerSelectionRequest(m_x, request, isDelivered ? destination.second : XCB_ATOM_NONE);
}

bool ClipboardOwner::deliver(xcb_atom_t target, Destination destination)
{
    const QByteArray format = m_x.atomName(target);
    if (format == "TARGETS") {
        QList<quint32> targets{target, m_x.atom("TIMESTAMP"), m_x.atom("MULTIPLE")};
        for (const auto& representation : m_contents)
            targets << m_x.atom(representation.format);
        store(destination, XCB_ATOM_ATOM, 32, bytesOf(targets));
        return true;
    }
    if (format == "TIMESTAMP") {
        store(destination, XCB_ATOM_INTEGER, 32, bytesOf({m_ownedSince}));
        return true;
    }

    const auto found = std::ranges::find(m_contents, format, &PasteboardSnapshot::Representation::format);
    if (found == m_contents.end())
        return false;
    // 245760 bytes still go whole; one more and they go in pieces.
    if (found->data.size() <= pieceSize) {
        store(destination, m_x.atom(found->type), found->unitBits, found->data);
    } else {
        // Both the event selection and the transfer must be there before INCR is stored, or the
        // deletion that asks for the first piece could be missed.
        m_x.selectEvents(destination.first, XCB_EVENT_MASK_PROPERTY_CHANGE);
        m_transfers[destination] = {.source = *found, .abandoned = QDeadlineTimer(requestorPatience)};
        store(destination, m_x.atom("INCR"), 32, bytesOf({quint32(found->data.size())}));
    }
    return true;
}

bool ClipboardOwner::deliverEach(Destination destination)
{
    // The property lists pairs of a target and a property; a pair that fails loses its property.
    QList<quint32> pairs = m_x.numbers(destination.first, m_x.atomName(destination.second));
    // For text into A and an unknown format into B, the list goes back as text, A, unknown format,
    // 0. A last number without a partner is passed over.
    for (qsizetype index = 0; index + 1 < pairs.size(); index += 2) {
        if (!deliver(pairs[index], {destination.first, pairs[index + 1]}))
            pairs[index + 1] = XCB_ATOM_NONE;
    }
    store(destination, m_x.atom("ATOM_PAIR"), 32, bytesOf(pairs));
    return !pairs.isEmpty();
}

void ClipboardOwner::deliverNextPiece(Destination destination)
{
    // 600 KiB go as 240, 240, 120 and then 0 KiB: the empty piece tells the requestor that it has
    // everything. Deletions that belong to no transfer end here, that of the empty piece among
    // them. A piece's size is a multiple of 4 bytes, so no 16 or 32 bit unit is split.
    const auto found = m_transfers.find(destination);
    if (found == m_transfers.end())
        return;
    auto& [source, sent, abandoned] = found->second;
    const auto piece =
        QByteArrayView(source.data).sliced(sent, std::min(pieceSize, source.data.size() - sent));
    store(destination, m_x.atom(source.type), source.unitBits, piece);
    sent += piece.size();
    abandoned.setRemainingTime(requestorPatience);
    // Comes last, as the names above refer into the entry.
    if (piece.isEmpty())
        m_transfers.erase(found);
}

void ClipboardOwner::store(Destination destination, xcb_atom_t type, int unitBits, QByteArrayView data)
{
    // The length counts units, not bytes: 12 bytes at 32 bits are 3. `unitBits` must be 8, 16 or
    // 32.
    xcb_change_property(m_x.get(), XCB_PROP_MODE_REPLACE, destination.first, destination.second, type,
                        unitBits, data.size() / (unitBits / 8), data.data());
    m_x.flush();
}

} // namespace quillory
