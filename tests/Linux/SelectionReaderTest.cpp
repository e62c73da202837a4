#include "Linux/X11/SelectionReader.h"
#include "Linux/X11/ClientMessaging.h"
#include "System/TextCapture/MaskedPassword.h"
#include "support/ManualClock.h"
#include "support/OtherPrograms.h"
#include "support/Testing.h"

namespace quillory {
namespace {

/// Owns PRIMARY, and answers each request for it as it is told to.
class PrimaryOwner {
public:
    using Answer = std::function<void(const XcbConnection& x, const xcb_selection_request_event_t& request)>;

    explicit PrimaryOwner(Answer answer) : m_answer(std::move(answer))
    {
        xcb_set_selection_owner(m_x.get(), m_window, m_x.atom("PRIMARY"), XCB_CURRENT_TIME);
        m_x.sync();
    }

    int requests = 0;

private:
    bool handle(const xcb_generic_event_t& event)
    {
        if (eventType(event) != XCB_SELECTION_REQUEST)
            return false;
        ++requests;
        m_answer(m_x, eventAs<xcb_selection_request_event_t>(event));
        m_x.flush();
        return true;
    }

    Answer m_answer;
    XcbConnection m_x{XcbConnection::Kind::separate};
    xcb_window_t m_window = makeHiddenWindow(m_x);
    XcbConnection::Subscription m_answering =
        m_x.subscribe([this](const xcb_generic_event_t& event) { return handle(event); });
};

/// Offers text, which it begins to send in pieces, announcing its size, but never sends.
PrimaryOwner::Answer stallingAfterTheSize(quint32 size)
{
    return [size](const XcbConnection& x, const xcb_selection_request_event_t& request) {
        const xcb_atom_t text = x.atom("UTF8_STRING");
        if (request.target == x.atom("TARGETS"))
            xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                XCB_ATOM_ATOM, 32, 1, &text);
        else
            xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                x.atom("INCR"), 32, 1, &size);
        answerSelectionRequest(x, request, request.property);
    };
}

/// Offers `text`, and first does `beforeItAnswers` as it is asked what it has.
PrimaryOwner::Answer offering(const QByteArray& text, std::function<void()> beforeItAnswers = {})
{
    return [=](const XcbConnection& x, const xcb_selection_request_event_t& request) {
        if (request.target == x.atom("TARGETS")) {
            if (beforeItAnswers)
                beforeItAnswers();
            const xcb_atom_t format = x.atom("UTF8_STRING");
            xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                XCB_ATOM_ATOM, 32, 1, &format);
        } else {
            xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                request.target, 8, text.size(), text.data());
        }
        answerSelectionRequest(x, request, request.property);
    };
}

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
    const PrimaryOwner stalling(stallingAfterTheSize(20'000'000));
    EXPECT_EQ(await(primary.textOfAtMost(longestMaskSize, {})), std::nullopt);
}

TEST(SelectionReader, AsksAnOwnerThatKeepsItWaitingOnce)
{
    testDesktop();
    ManualClock clock;
    XcbConnection x(XcbConnection::Kind::separate);
    SelectionReader primary(x, clock, "PRIMARY");

    // An awake program refuses at once what it can't give, as Swing does for the time it took PRIMARY.
    const PrimaryOwner refusing([](const XcbConnection& x, const xcb_selection_request_event_t& request) {
        answerSelectionRequest(x, request, XCB_ATOM_NONE);
    });
    EXPECT_TRUE(Outcome(primary.isOwnerAnswering(500ms, {})).get());

    const PrimaryOwner busy([](const XcbConnection&, const xcb_selection_request_event_t&) {});
    const Outcome text(primary.text({}));
    while (!text.isDone())
        clock.advance(100ms);
    EXPECT_EQ(text.get(), std::nullopt);
    // It was asked for its formats.
    ASSERT_TRUE(waitUntil([&] { return busy.requests == 1; }));
    // The clock stands still, so only an answer known already can end this.
    const Outcome known(primary.isOwnerAnswering(500ms, {}));
    drainEvents();
    ASSERT_TRUE(known.isDone());
    EXPECT_FALSE(known.get());
    EXPECT_EQ(busy.requests, 1);

    // Some time later it may have woken.
    clock.advance(500ms);
    const Outcome answering(primary.isOwnerAnswering(500ms, {}));
    clock.advance(500ms);
    EXPECT_FALSE(answering.get());
    EXPECT_TRUE(waitUntil([&] { return busy.requests == 2; }));
}

TEST(SelectionReader, ReadsOnAcrossAClipboardManagerTakingTheSelectionOverOnlyWhenToldTo)
{
    testDesktop();
    SteadyClock clock;
    XcbConnection x(XcbConnection::Kind::separate);
    SelectionReader primary(x, clock, "PRIMARY");
    std::optional<PrimaryOwner> manager;
    const auto takenOver = [&] { return offering("copied", [&] { manager.emplace(offering("copied")); }); };

    std::optional<PrimaryOwner> program(std::in_place, takenOver());
    EXPECT_EQ(await(primary.text({})), std::nullopt);
    program.emplace(takenOver());
    EXPECT_EQ(await(primary.textOfAnyOwner({})), "copied");
}

} // namespace
} // namespace quillory
