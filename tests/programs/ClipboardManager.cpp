// A clipboard manager, as little of one as the protocol allows. It owns CLIPBOARD_MANAGER. When the owner of
// the clipboard asks it to save the formats listed in a property (SAVE_TARGETS), it reads each of them with
// xclip and prints a line of the format and a digest of its data, then "saved", and answers that it has
// saved them.
//
// Started with --takes-over, it also takes each new copy over at once, as some managers do: it reads every
// format of it that comes in one piece, takes the clipboard and serves them itself. Otherwise it never
// takes the clipboard.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace {

using Event = std::unique_ptr<xcb_generic_event_t, void (*)(void*)>;

// The one connection, opened by main() and used by every function here.
xcb_connection_t* x = nullptr;
// Owns the selections and also receives the data that read() asks for.
xcb_window_t window = XCB_NONE;
/// Events that came while it waited for another.
std::deque<Event> pending;

// One target as its owner delivered it. unitBits is the X property format (8, 16 or 32), which
// serve() needs to hand the same bytes on; it is not 0, since read() turns such a reply away.
struct Format {
    xcb_atom_t target;
    xcb_atom_t type;
    quint8 unitBits;
    QByteArray data;
};
/// What it serves while it holds the clipboard.
std::vector<Format> taken;

template <class Reply, class Cookie>
std::unique_ptr<Reply, void (*)(void*)>
fetch(Reply* (*reader)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie cookie)
{
    // With no place given for an error, a failed request yields null. Replies come from malloc,
    // hence std::free.
    return {reader(x, cookie, nullptr), std::free};
}

xcb_atom_t atom(const char* name)
{
    // The 0 has the server create an atom that does not exist yet. Each call is a round trip.
    return fetch(xcb_intern_atom_reply, xcb_intern_atom(x, 0, std::strlen(name), name))->atom;
}

QByteArray nameOf(xcb_atom_t atom)
{
    const auto reply = fetch(xcb_get_atom_name_reply, xcb_get_atom_name(x, atom));
    // The name in the reply has no terminating zero, so its length must be passed along. An atom
    // that the server does not know gives an empty name.
    return reply ? QByteArray(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()))
                 : QByteArray();
}

QByteArray paste(const QByteArray& format)
{
    QProcess xclip;
    xclip.start("xclip", {"-out", "-selection", "clipboard", "-target", QString::fromUtf8(format)});
    // Blocks the event loop: no request is answered until xclip ends or Qt's default wait of 30
    // seconds runs out.
    xclip.waitForFinished();
    return xclip.readAllStandardOutput();
}

bool save(const xcb_selection_request_event_t& request)
{
    // The length counts units of 32 bits, so up to 4096 atoms are read. The property stays on the
    // requestor's window.
    const auto list =
        fetch(xcb_get_property_reply,
              xcb_get_property(x, false, request.requestor, request.property, XCB_ATOM_ATOM, 0, 4096));
    // A missing property has format 0, and only format 32 can be read as atoms.
    if (!list || list->format != 32)
        return false;
    const auto* formats = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    // The value's length is in bytes: 12 bytes make 3 formats.
    for (int index = 0; index < xcb_get_property_value_length(list.get()) / 4; ++index) {
        const QByteArray format = nameOf(formats[index]);
        // An empty paste still gets its line, with the digest of zero bytes.
        const QByteArray digest = QCryptographicHash::hash(paste(format), QCryptographicHash::Sha1).toHex();
        std::printf("%s %s\n", format.constData(), digest.constData());
    }
    std::puts("saved");
    // Output to a pipe is buffered, so without this a test would not see the lines while the
    // manager runs. It also puts them out before the requestor gets its answer.
    std::fflush(stdout);
    return true;
}

void answer(const xcb_selection_request_event_t& request, bool isAnswered)
{
    // The requestor matches the notice to its request by selection, target and time. A property of
    // XCB_NONE tells it that it was refused.
    xcb_selection_notify_event_t notice{.response_type = XCB_SELECTION_NOTIFY,
                                        .time = request.time,
                                        .requestor = request.requestor,
                                        .selection = request.selection,
                                        .target = request.target,
                                        .property = isAnswered ? request.property : xcb_atom_t(XCB_NONE)};
    // With an empty event mask, the notice goes to the client that created the requestor's window.
    xcb_send_event(x, false, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notice));
    // xcb only queues requests, and the requestor is waiting for this one.
    xcb_flush(x);
}

// Writes the data of the requested target into the requestor's property. This has to be done
// before answer() sends its notice, as the requestor reads the property once told; the callers
// pass the result straight to answer(), which keeps that order.
bool serve(const xcb_selection_request_event_t& request)
{
    if (request.property == XCB_NONE)
        return false;
    if (request.target == atom("TARGETS")) {
        // takeOver() leaves TARGETS out of what it stores, so it is added here: with two formats
        // taken, the reply lists three atoms.
        std::vector<xcb_atom_t> targets{atom("TARGETS")};
        for (const Format& format : taken)
            targets.push_back(format.target);
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM, 32,
                            targets.size(), targets.data());
        return true;
    }
    for (const Format& format : taken) {
        if (format.target == request.target) {
            // The server wants the length in units, not bytes: 8 bytes at 32 bits are 8 * 8 / 32 =
            // 2 units.
            xcb_change_property(x, XCB_PROP_MODE_REPLACE, request.requestor, request.property, format.type,
                                format.unitBits, format.data.size() * 8 / format.unitBits,
                                format.data.data());
            return true;
        }
    }
    return false;
}

// Answers a request that arrives while read() waits, by the same rules as the loop in main(). Any
// selection but CLIPBOARD is taken to be CLIPBOARD_MANAGER, and save() runs only once the target
// and the property have passed.
void handle(const xcb_selection_request_event_t& request)
{
    if (request.selection == atom("CLIPBOARD"))
        answer(request, serve(request));
    else
        answer(request,
               request.target == atom("SAVE_TARGETS") && request.property != XCB_NONE && save(request));
}

/// One format of the clipboard, unless it is refused or comes in pieces.
std::optional<Format> read(xcb_atom_t target)
{
    // One property serves all reads, because they run one after another and each removes it as it
    // fetches the value.
    const xcb_atom_t property = atom("TAKEN");
    xcb_convert_selection(x, window, atom("CLIPBOARD"), target, property, XCB_CURRENT_TIME);
    xcb_flush(x);
    // A null event means that the connection is lost, which ends the wait without a format.
    while (Event event{xcb_wait_for_event(x), std::free}) {
        // The top bit marks an event sent by another client, as a selection notice is; without the
        // mask it would match no type.
        const int type = event->response_type & 0x7f;
        // Another program may be reading what it holds meanwhile.
        if (type == XCB_SELECTION_REQUEST) {
            handle(reinterpret_cast<const xcb_selection_request_event_t&>(*event));
            continue;
        }
        if (type != XCB_SELECTION_NOTIFY) {
            // Kept for main(), as a notice of a new clipboard owner may be among them and would
            // otherwise be lost.
            pending.push_back(std::move(event));
            continue;
        }
        // The owner refused the target, or there is no owner.
        if (reinterpret_cast<const xcb_selection_notify_event_t&>(*event).property == XCB_NONE)
            return std::nullopt;
        // The `true` deletes the property once it is read to the end. The limit is in units of 32
        // bits, so 1 << 24 allows 64 MiB.
        const auto value = fetch(xcb_get_property_reply,
                                 xcb_get_property(x, true, window, property, XCB_ATOM_ANY, 0, 1 << 24));
        // The type INCR announces a transfer in pieces, and format 0 means that the property is
        // not there.
        if (!value || value->type == atom("INCR") || value->format == 0)
            return std::nullopt;
        return Format{target, value->type, value->format,
                      QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                                 xcb_get_property_value_length(value.get()))};
    }
    return std::nullopt;
}

// Asks the owner for its list of targets, reads them one by one, and claims the clipboard last. A
// target that cannot be read is left out and does not stop the others.
void takeOver()
{
    // It may have taken it already, from another that took it in turn.
    const auto owner = fetch(xcb_get_selection_owner_reply, xcb_get_selection_owner(x, atom("CLIPBOARD")));
    // Its own claim below also raises a notice of a new owner. Without the check for its own
    // window it would take over from itself again and again.
    if (!owner || owner->owner == window || owner->owner == XCB_NONE)
        return;
    const auto targets = read(atom("TARGETS"));
    if (!targets || targets->unitBits != 32)
        return;
    std::vector<Format> formats;
    // Each atom takes 4 bytes, so a list of 12 bytes is read at offsets 0, 4 and 8.
    for (qsizetype offset = 0; offset + 4 <= targets->data.size(); offset += 4) {
        xcb_atom_t target = XCB_NONE;
        std::memcpy(&target, targets->data.constData() + offset, sizeof target);
        const QByteArray name = nameOf(target);
        // These targets run the protocol or ask the owner to act, and hold no content worth
        // keeping.
        if (name == "TARGETS" || name == "MULTIPLE" || name == "TIMESTAMP" || name == "SAVE_TARGETS" ||
            name == "DELETE")
            continue;
        if (auto format = read(target))
            formats.push_back(std::move(*format));
    }
    // Replaced in one go and before the claim, so that requests to the new owner find the new
    // formats. Until here serve() still answers from the old ones.
    taken = std::move(formats);
    xcb_set_selection_owner(x, window, atom("CLIPBOARD"), XCB_CURRENT_TIME);
    xcb_flush(x);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const bool takesOver = QCoreApplication::arguments().contains("--takes-over");
    x = xcb_connect(nullptr, nullptr);
    // xcb_connect() does not return null on failure; the connection has to be asked.
    if (xcb_connection_has_error(x))
        return EXIT_FAILURE;
    window = xcb_generate_id(x);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x, &xcb_xfixes_id);
    if (takesOver) {
        // XFixes expects a client to state its version before it makes other requests.
        fetch(xcb_xfixes_query_version_reply, xcb_xfixes_query_version(x, 1, 0));
        xcb_xfixes_select_selection_input(x, window, atom("CLIPBOARD"),
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    }
    xcb_set_selection_owner(x, window, atom("CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
    xcb_flush(x);

    // Events set aside by read() go first, as they arrived before those still in the connection's
    // queue.
    const auto nextEvent = [] {
        if (pending.empty())
            return Event{xcb_wait_for_event(x), std::free};
        Event event = std::move(pending.front());
        pending.pop_front();
        return event;
    };
    // Runs until the connection is lost, when the event is null; that counts as a normal end.
    while (const Event event = nextEvent()) {
        const int type = event->response_type & 0x7f;
        // The server assigns the extension's first event number, so the type is known only at run
        // time.
        if (takesOver && type == xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
            takeOver();
            continue;
        }
        if (type != XCB_SELECTION_REQUEST)
            continue;
        const auto& request = reinterpret_cast<const xcb_selection_request_event_t&>(*event);
        if (request.selection == atom("CLIPBOARD"))
            answer(request, serve(request));
        else
            answer(request,
                   request.target == atom("SAVE_TARGETS") && request.property != XCB_NONE && save(request));
    }
    return EXIT_SUCCESS;
}
