#include "Linux/X11/SelectionReader.h"

#include "Linux/X11/ClientMessaging.h"
#include "Support/Deadline.h"

#include <algorithm>
#include <cstring>

namespace quillory {

namespace {

using Representation = PasteboardSnapshot::Representation;

/// The owner sends, or is about to send, more than was asked for.
struct Oversized {};

constexpr Duration answerLimit = 500ms;
/// An owner may have to encode a large image once for each format.
constexpr Duration snapshotLimit = 5s;
constexpr qsizetype sizeLimit = qsizetype{256} * 1024 * 1024;
constexpr std::size_t keptRequestors = 16;

const QByteArrayList textFormats{"UTF8_STRING", "text/plain;charset=utf-8", "STRING", "text/plain"};
/// Names that are commands to the owner. Asking for DELETE would make it delete the selected text.
const QByteArrayList commands{"TARGETS", "MULTIPLE",         "TIMESTAMP",      "SAVE_TARGETS",
                              "DELETE",  "INSERT_SELECTION", "INSERT_PROPERTY"};
/// Handles that mean nothing once their owner has let go of the selection.
const QByteArrayList handleTypes{"PIXMAP", "BITMAP", "DRAWABLE", "WINDOW", "COLORMAP"};

/// Reads the window's property and deletes it, which asks the owner for the next piece. Throws Oversized
/// where it holds more than `size` bytes.
Representation takeProperty(const XcbConnection& x, xcb_window_t window, xcb_atom_t property, qsizetype size)
{
    // Asking for a little more than `size` tells a property that holds more. The server deletes only a
    // property that is read whole.
    const auto value = x.reply(xcb_get_property_reply, xcb_get_property(x.get(), true, window, property,
                                                                        XCB_ATOM_ANY, 0, size / 4 + 1));
    if (!value || value->type == XCB_ATOM_NONE)
        return {};
    if (value->bytes_after > 0 || xcb_get_property_value_length(value.get()) > size)
        throw Oversized{};
    return {.type = x.atomName(value->type),
            .unitBits = value->format,
            .data = {static_cast<const char*>(xcb_get_property_value(value.get())),
                     xcb_get_property_value_length(value.get())}};
}

/// The lower bound of the size that an owner announces as it begins to send in pieces.
quint64 announcedSize(const Representation& announcement)
{
    quint32 size = 0;
    if (announcement.unitBits == 32 && announcement.data.size() >= qsizetype(sizeof size))
        std::memcpy(&size, announcement.data.constData(), sizeof size);
    return size;
}

QString decoded(Representation text)
{
    while (text.data.endsWith('\0'))
        text.data.chop(1);
    return text.type == "STRING" ? QString::fromLatin1(text.data) : QString::fromUtf8(text.data);
}

} // namespace

SelectionReader::SelectionReader(XcbConnection& x, Clock& clock, const QByteArray& selectionName)
    : m_x(x)
    , m_clock(clock)
    , m_selection(x.atom(selectionName))
{}

SelectionReader::~SelectionReader()
{
    for (const xcb_window_t window : m_requestors)
        xcb_destroy_window(m_x.get(), window);
}

xcb_window_t SelectionReader::owner() const
{
    return m_x.selectionOwner(m_selection);
}

Task<std::optional<QString>> SelectionReader::text(std::stop_token stop)
{
    return textOfAtMost(sizeLimit, std::move(stop));
}

Task<std::optional<QString>> SelectionReader::textOfAtMost(qsizetype size, std::stop_token stop)
{
    return readText(size, Owners::one, std::move(stop));
}

Task<std::optional<QString>> SelectionReader::textOfAnyOwner(std::stop_token stop)
{
    return readText(sizeLimit, Owners::any, std::move(stop));
}

Task<std::optional<QString>> SelectionReader::readText(qsizetype size, Owners owners, std::stop_token stop)
{
    try {
        const xcb_window_t firstOwner = owner();
        const QByteArrayList offered = co_await formats(stop);
        if (offered.contains(PasteboardSnapshot::secretHint))
            co_return std::nullopt;
        for (const QByteArray& format : textFormats) {
            if (!offered.contains(format))
                continue;
            const auto text = co_await read(format, answerLimit, size, stop);
            if (!text)
                continue;
            // A secret may have taken the place of what was offered at first.
            if ((co_await formats(stop)).contains(PasteboardSnapshot::secretHint) ||
                (owners == Owners::one && owner() != firstOwner))
                break;
            co_return decoded(*text);
        }
    } catch (const DeadlineExceeded&) {
        // An owner that does not answer has nothing to give.
    }
    co_return std::nullopt;
}

Task<bool> SelectionReader::isOwnerAnswering(Duration limit, std::stop_token stop)
{
    // One that has only just kept a request of ours waiting would keep this one waiting too.
    if (m_unanswered && m_unanswered->owner == owner() && m_clock.uptime() - m_unanswered->foundAt < limit)
        co_return false;
    try {
        co_await read("TIMESTAMP", limit, sizeLimit, stop);
    } catch (const DeadlineExceeded&) {
        co_return false;
    }
    co_return true;
}

Task<std::optional<SelectionReader::Representations>> SelectionReader::everything(std::stop_token stop)
{
    const Duration deadline = m_clock.uptime() + snapshotLimit;
    Representations all;
    qsizetype size = 0;
    try {
        const QByteArrayList offered = co_await formats(stop);
        for (const QByteArray& format : offered) {
            if (commands.contains(format))
                continue;
            auto one = co_await read(format, std::max(deadline - m_clock.uptime(), 0ms), sizeLimit, stop);
            if (!one || handleTypes.contains(one->type))
                continue;
            size += one->data.size();
            if (size > sizeLimit)
                co_return std::nullopt;
            all.push_back(std::move(*one));
        }
    } catch (const DeadlineExceeded&) {
        co_return std::nullopt;
    }
    co_return all;
}

Task<QByteArrayList> SelectionReader::formats(std::stop_token stop)
{
    const auto targets = co_await read("TARGETS", answerLimit, sizeLimit, stop);
    // An owner too simple to list its formats still has text.
    if (!targets || targets->unitBits != 32)
        co_return QByteArrayList(textFormats);

    QByteArrayList names;
    for (qsizetype offset = 0; offset < targets->data.size(); offset += sizeof(xcb_atom_t)) {
        xcb_atom_t atom = XCB_ATOM_NONE;
        std::memcpy(&atom, targets->data.constData() + offset, sizeof atom);
        if (const QByteArray name = m_x.atomName(atom); !name.isEmpty() && !names.contains(name))
            names << name;
    }
    co_return names;
}

Task<std::optional<Representation>> SelectionReader::read(QByteArray format, Duration limit, qsizetype size,
                                                          std::stop_token stop)
{
    try {
        std::optional<Representation> answer = co_await withDeadline<std::optional<Representation>>(
            m_clock, limit,
            [this, format, size](std::stop_token race) { return transfer(format, size, race); }, stop);
        m_unanswered.reset();
        co_return answer;
    } catch (const Oversized&) {
        m_unanswered.reset();
    } catch (const DeadlineExceeded&) {
        m_unanswered = Unanswered{owner(), m_clock.uptime()};
    }
    throw DeadlineExceeded{};
}

Task<std::optional<Representation>> SelectionReader::transfer(QByteArray format, qsizetype size,
                                                              std::stop_token stop)
{
    throwIfCancelled(stop);
    const xcb_window_t window = makeRequestor();
    const xcb_atom_t property = m_x.atom("QUILLORY_SELECTION");

    const Continuation<bool> isAnswered;
    Continuation<> nextPiece;
    const auto subscription = m_x.subscribe([&](const xcb_generic_event_t& event) {
        if (eventType(event) == XCB_SELECTION_NOTIFY) {
            const auto& answer = eventAs<xcb_selection_notify_event_t>(event);
            if (answer.requestor == window)
                isAnswered.resume(answer.property != XCB_ATOM_NONE);
        } else if (eventType(event) == XCB_PROPERTY_NOTIFY) {
            const auto& change = eventAs<xcb_property_notify_event_t>(event);
            if (change.window == window && change.state == XCB_PROPERTY_NEW_VALUE)
                nextPiece.resume();
        }
        return false;
    });
    xcb_convert_selection(m_x.get(), window, m_selection, m_x.atom(format), property, XCB_CURRENT_TIME);
    m_x.flush();

    Representation result;
    if (co_await isAnswered.wait(stop))
        result = takeProperty(m_x, window, property, size);
    if (result.type == "INCR") {
        // Large data comes in pieces, the last of them empty, after a lower bound of its size.
        if (announcedSize(result) > quint64(size))
            throw Oversized{};
        result = {};
        for (bool isLast = false; !isLast;) {
            nextPiece = {};
            co_await nextPiece.wait(stop);
            Representation piece = takeProperty(m_x, window, property, size - result.data.size());
            isLast = piece.data.isEmpty();
            if (result.type.isEmpty())
                result = std::move(piece);
            else
                result.data += piece.data;
        }
    }
    if (result.type.isEmpty())
        co_return std::nullopt;
    result.format = format;
    co_return result;
}

xcb_window_t SelectionReader::makeRequestor()
{
    if (m_requestors.size() == keptRequestors) {
        xcb_destroy_window(m_x.get(), m_requestors.front());
        m_requestors.pop_front();
    }
    return m_requestors.emplace_back(makeHiddenWindow(m_x));
}

} // namespace quillory
