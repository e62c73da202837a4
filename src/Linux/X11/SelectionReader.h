#pragma once

#include "Linux/X11/XcbConnection.h"
#include "Support/Clock.h"
#include "System/TextCapture/PasteboardSnapshot.h"

#include <deque>

namespace quillory {

/// Reads PRIMARY or CLIPBOARD from the program that owns it. Unlike QClipboard it waits without blocking, so
/// a frozen owner costs a time-out and nothing else.
class SelectionReader {
public:
    using Representations = std::vector<PasteboardSnapshot::Representation>;

    SelectionReader(XcbConnection& x, Clock& clock, const QByteArray& selectionName);
    ~SelectionReader();

    xcb_window_t owner() const;
    /// Nothing when there is no plain text, or when a password manager has marked it secret.
    Task<std::optional<QString>> text(std::stop_token stop);
    /// The same, and nothing when the text takes more than `size` bytes, of which no more are read.
    Task<std::optional<QString>> textOfAtMost(qsizetype size, std::stop_token stop);
    /// The same as text(), but read on where another program takes the selection meanwhile, as a clipboard
    /// manager takes each copy over: it may come from either.
    Task<std::optional<QString>> textOfAnyOwner(std::stop_token stop);
    /// Whether the owner answers within `limit`, if only to refuse. It is asked for the time at which it took
    /// the selection, which costs it nothing, but which it tells from its event loop, even where it lists
    /// its formats from another thread: one that is busy there would leave a keystroke waiting too. One that
    /// has let a request go unanswered less than `limit` ago is not asked again.
    Task<bool> isOwnerAnswering(Duration limit, std::stop_token stop);
    /// Every format on offer. Nothing when the owner stalls, or has more than is reasonable to hold.
    Task<std::optional<Representations>> everything(std::stop_token stop);

private:
    enum class Owners { one, any };
    struct Unanswered {
        xcb_window_t owner = XCB_NONE;
        Duration foundAt{};
    };

    Task<std::optional<QString>> readText(qsizetype size, Owners owners, std::stop_token stop);
    Task<QByteArrayList> formats(std::stop_token stop);
    /// Nothing when the owner refuses. Throws DeadlineExceeded when it stalls or sends more than `size`
    /// bytes.
    Task<std::optional<PasteboardSnapshot::Representation>> read(QByteArray format, Duration limit,
                                                                 qsizetype size, std::stop_token stop);
    Task<std::optional<PasteboardSnapshot::Representation>> transfer(QByteArray format, qsizetype size,
                                                                     std::stop_token stop);
    xcb_window_t makeRequestor();

    XcbConnection& m_x;
    Clock& m_clock;
    xcb_atom_t m_selection;
    /// Each transfer has a window of its own, so that a late answer cannot be taken for another's. The
    /// latest are kept: some owners die of touching a window that is gone.
    std::deque<xcb_window_t> m_requestors;
    /// The owner that let the last request time out.
    std::optional<Unanswered> m_unanswered;
};

} // namespace quillory
