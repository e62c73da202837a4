#include "Linux/X11/XcbConnection.h"
#include "support/OtherPrograms.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

#include <QRandomGenerator>
#include <xcb/xcb.h>

namespace quillory {
namespace {

using Kind = DiagnosticEvent::Kind;
using Phase = DiagnosticEvent::Phase;

/// Presses, types, clicks and drags at random while the providers misbehave, and then looks whether the
/// desktop and the program are still sound. RANDOM_USE_SEED and RANDOM_USE_ROUNDS make other and longer runs.
class RandomUse : public testing::Test {
protected:
    static constexpr int stepsPerRound = 40;

    static int setting(const char* name, int fallback)
    {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
    }

    void SetUp() override
    {
        program.providers.respond = [this](const ReceivedRequest& request) { return reply(request); };
        // The on-device provider would answer in other words.
        program.preferences["settings.fallsBackToApple"] = false;
        program.launch();
        // Not on the accessibility bus, so its selection is copied through the clipboard. It covers the whole
        // area that is clicked in, and keeps its title bar out of reach.
        editor = openQtProgram(desktop, "edit", "Some words to select and to read from the screen.");
        const QString id = QString::number(editor.id);
        desktop.xdotool({"windowsize", id, "1400", "900", "windowmove", id, "0", "-40"});
    }

    ServerReply reply(const ReceivedRequest& request)
    {
        using enum ServerReply::Delivery;
        const ServerReply good = program.providers.defaultReply(request);
        const ServerReply replies[] = {good,
                                       good,
                                       good.after(150ms),
                                       good.delivered(stalled),
                                       good.delivered(stalledMidBody),
                                       good.delivered(cutShort),
                                       ServerReply::throttled(1),
                                       ServerReply::garbage(),
                                       ServerReply::dropped(),
                                       {.status = 503}};
        return providersBehave ? good.after(50ms) : replies[providerLuck.bounded(int(std::size(replies)))];
    }

    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[random.bounded(int(choices.size()))];
    }

    QStringList somePoint()
    {
        return {"mousemove", QString::number(random.bounded(300, 1100)),
                QString::number(random.bounded(5, 330))};
    }

    void takeStep()
    {
        switch (random.bounded(10)) {
        case 0:
        case 1:
            return desktop.press(oneOf({"alt+a", "alt+a", "alt+d", "ctrl+a alt+d", "alt+s"}));
        case 2:
        case 3:
            return desktop.type(oneOf({"house\n", "good morning to you\n", "Guten Tag", " \n"}));
        case 4:
        case 5:
            return desktop.press(oneOf({"Escape", "Return", "shift+Return", "ctrl+r", "ctrl+l", "ctrl+p",
                                        "ctrl+a", "ctrl+z", "Tab", "space", "Down", "Next", "BackSpace"}));
        case 6:
            desktop.xdotool(somePoint() << "click" << "1");
            return;
        case 7:
            desktop.xdotool(somePoint() << "mousedown" << "1" << somePoint() << "mouseup" << "1");
            return;
        case 8:
            // The direction label, which opens the chooser.
            return desktop.click({540, 17});
        default:
            program.providers.release();
            // Not a wait for anything: it varies where in a flow or a motion the next step lands.
            std::ignore = waitUntil([] { return false; }, Duration(random.bounded(300)));
        }
    }

    bool showsAnything() const
    {
        return std::ranges::any_of(desktop.x().windows(), [this](const XWindow& window) {
            return window.pid == program.process().pid() && window.geometry.width() > 1;
        });
    }

    bool hudHasKeyboard() const
    {
        const auto hud = program.hud();
        return hud && desktop.x().focusedWindow() == hud->id;
    }

    /// Whatever the state, the input shortcut leads to a HUD with the keyboard, which Escape closes.
    void closeEverything()
    {
        const auto tryToClose = [this] {
            desktop.press("Escape Escape alt+a");
            std::ignore = waitUntil([this] { return hudHasKeyboard(); }, 2s);
            desktop.press("Escape");
            return waitUntil([this] { return !showsAnything(); }, 3s);
        };
        ASSERT_TRUE(tryToClose() || tryToClose() || tryToClose()) << "a window is stuck on screen";
    }

    bool canGrabKeyboardAndPointer() const
    {
        xcb_connection_t* x = desktop.x().connection();
        constexpr auto async = XCB_GRAB_MODE_ASYNC;
        const XcbOwned<xcb_grab_keyboard_reply_t> keyboard(xcb_grab_keyboard_reply(
            x, xcb_grab_keyboard(x, 0, editor.id, XCB_CURRENT_TIME, async, async), nullptr));
        const XcbOwned<xcb_grab_pointer_reply_t> pointer(xcb_grab_pointer_reply(
            x, xcb_grab_pointer(x, 0, editor.id, 0, async, async, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
            nullptr));
        xcb_ungrab_keyboard(x, XCB_CURRENT_TIME);
        xcb_ungrab_pointer(x, XCB_CURRENT_TIME);
        xcb_flush(x);
        return keyboard && pointer && keyboard->status == XCB_GRAB_STATUS_SUCCESS &&
               pointer->status == XCB_GRAB_STATUS_SUCCESS;
    }

    /// Translates `text` while the replies to all earlier requests come in, and returns what the HUD copies.
    QByteArray translateAndCopy(const QString& text)
    {
        const QDateTime start = QDateTime::currentDateTimeUtc();
        providersBehave = true;
        program.openHUD();
        desktop.type(text + '\n');
        program.providers.release();
        program.waitForEvent([&](const DiagnosticEvent& event) {
            return event.kind == Kind::resultPresented && event.date >= start;
        });
        desktop.press("ctrl+c");
        QByteArray copied;
        std::ignore = waitUntil([&] { return (copied = paste(desktop)).endsWith(text.toUtf8()); });
        program.closeHUD();
        providersBehave = false;
        return copied;
    }

    RunningProgram program;
    PrivateDesktop& desktop = program.desktop;
    XWindow editor;
    QRandomGenerator random{quint32(setting("RANDOM_USE_SEED", 1))};
    QRandomGenerator providerLuck{random.generate()};
    bool providersBehave = false;
};

TEST_F(RandomUse, LeavesNothingStuckStaleOrLost)
{
    for (int round = 0; round < setting("RANDOM_USE_ROUNDS", 2); ++round) {
        SCOPED_TRACE(round);
        ownRichClipboard(desktop, "the user's own");
        const QByteArrayList clipboard = richClipboard(desktop);

        for (int step = 0; step < stepsPerRound; ++step) {
            takeStep();
            // Often enough that no event drops out of the file unseen.
            program.events();
        }

        ASSERT_NO_FATAL_FAILURE(closeEverything());
        EXPECT_TRUE(waitUntil([&] { return canGrabKeyboardAndPointer(); }));
        EXPECT_TRUE(waitUntil([&] { return desktop.x().focusedWindow() == editor.id; }));
        // A click may have landed on Copy.
        EXPECT_TRUE(waitUntil([&] {
            return paste(desktop).startsWith("[translated]") || richClipboard(desktop) == clipboard;
        })) << paste(desktop).toStdString();

        const QString text = QString("this is round %1").arg(round);
        EXPECT_EQ(translateAndCopy(text), "[translated] " + text.toUtf8());
    }

    // A result only ever ends a loading phase.
    std::optional<Phase> previous;
    for (const DiagnosticEvent& event : program.events()) {
        if (event.kind == Kind::hudStateChanged && std::exchange(previous, event.phase) != Phase::loading)
            EXPECT_NE(event.phase, Phase::result);
    }
}

} // namespace
} // namespace quillory
