#include "Linux/X11/SelectionReader.h"
#include "Linux/X11/ClientMessaging.h"
#include "System/TextCapture/MaskedPassword.h"
#include "support/ManualClock.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

namespace quillory {
namespace {

/// Owns PRIMARY and offers text, which it begins to send in pieces, announcing its size, but never sends.
class OwnerThatStallsAfterTheSize {
public:
    explicit OwnerThatStallsAfterTheSize(quint32 size) : m_size(size)
    {
        xcb_set_selection_owner(m_x.get(), m_window, m_x.atom("PRIMARY"), XCB_CURRENT_TIME);
        m_x.sync();
    }

private:
    bool answer(const xcb_generic_event_t& event)
    {
        if (eventType(event) != XCB_SELECTION_REQUEST)
            return false;
        const auto& request = eventAs<xcb_selection_request_event_t>(event);
        const xcb_atom_t text = m_x.atom("UTF8_STRING");
        if (request.target == m_x.atom("TARGETS"))
            xcb_change_property(m_x.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                XCB_ATOM_ATOM, 32, 1, &text);
        else
            xcb_change_property(m_x.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                m_x.atom("INCR"), 32, 1, &m_size);
        answerSelectionRequest(m_x, request, request.property);
        m_x.flush();
        return true;
    }

    quint32 m_size;
    XcbConnection m_x{XcbConnection::Kind::separate};
    xcb_window_t m_window = makeHiddenWindow(m_x);
    XcbConnection::Subscription m_answering =
        m_x.subscribe([this](const xcb_generic_event_t& event) { return answer(event); });
};

TEST(SelectionReader, ReadsTextNoFurtherThanItsLimit)
{
    PrivateDesktop& desktop = testDesktop();
    // It never moves, so a read that waited for its time to run out would never end.
    ManualClock clock;
    XcbConnection x(XcbConnection::Kind::separate);
    SelectionReader primary(x, clock, "PRIMARY");

    const QString mask(longestMaskSize, u'*');
    ownSelection(desktop, "primary", mask);
    EXPECT_EQ(await(primary.textOfAtMost(longestMaskSize, {})), mask);
    EXPECT_EQ(await(primary.textOfAtMost(longestMaskSize - 1, {})), std::nullopt);
    EXPECT_EQ(await(primary.text({})), mask);

    // The size that an owner announces is enough to tell.
    const OwnerThatStallsAfterTheSize stalling(20'000'000);
    EXPECT_EQ(await(primary.textOfAtMost(longestMaskSize, {})), std::nullopt);
}

} // namespace
} // namespace quillory
