// A clipboard manager, as little of one as the protocol allows. It owns CLIPBOARD_MANAGER. When the owner of
// the clipboard asks it to save the formats listed in a property (SAVE_TARGETS), it reads each of them with
// xclip and prints a line of the format and a digest of its data, then "saved", and answers that it has
// saved them. It never takes the clipboard itself.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* x = nullptr;

template <class Reply, class Cookie>
std::unique_ptr<Reply, void (*)(void*)>
fetch(Reply* (*reader)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie cookie)
{
    return {reader(x, cookie, nullptr), std::free};
}

xcb_atom_t atom(const char* name)
{
    return fetch(xcb_intern_atom_reply, xcb_intern_atom(x, 0, std::strlen(name), name))->atom;
}

QByteArray nameOf(xcb_atom_t atom)
{
    const auto reply = fetch(xcb_get_atom_name_reply, xcb_get_atom_name(x, atom));
    return reply ? QByteArray(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()))
                 : QByteArray();
}

QByteArray paste(const QByteArray& format)
{
    QProcess xclip;
    xclip.start("xclip", {"-out", "-selection", "clipboard", "-target", QString::fromUtf8(format)});
    xclip.waitForFinished();
    return xclip.readAllStandardOutput();
}

bool save(const xcb_selection_request_event_t& request)
{
    const auto list =
        fetch(xcb_get_property_reply,
              xcb_get_property(x, false, request.requestor, request.property, XCB_ATOM_ATOM, 0, 4096));
    if (!list || list->format != 32)
        return false;
    const auto* formats = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    for (int index = 0; index < xcb_get_property_value_length(list.get()) / 4; ++index) {
        const QByteArray format = nameOf(formats[index]);
        const QByteArray digest = QCryptographicHash::hash(paste(format), QCryptographicHash::Sha1).toHex();
        std::printf("%s %s\n", format.constData(), digest.constData());
    }
    std::puts("saved");
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return EXIT_FAILURE;
    const xcb_window_t window = xcb_generate_id(x);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(x, window, atom("CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
    xcb_flush(x);

    while (
        const std::unique_ptr<xcb_generic_event_t, void (*)(void*)> event{xcb_wait_for_event(x), std::free}) {
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            continue;
        const auto& request = reinterpret_cast<const xcb_selection_request_event_t&>(*event);
        const bool isSaved =
            request.target == atom("SAVE_TARGETS") && request.property != XCB_NONE && save(request);
        xcb_selection_notify_event_t answer{.response_type = XCB_SELECTION_NOTIFY,
                                            .time = request.time,
                                            .requestor = request.requestor,
                                            .selection = request.selection,
                                            .target = request.target,
                                            .property = isSaved ? request.property : xcb_atom_t(XCB_NONE)};
        xcb_send_event(x, false, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&answer));
        xcb_flush(x);
    }
    return EXIT_SUCCESS;
}
