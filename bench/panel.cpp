// From the shortcut's key press to the panel's first pixels on screen, as another X client sees both.

#include "BareProgram.h"
#include "Diagnostics/EventsFile.h"
#include "Figures.h"
#include "Linux/X11/XcbConnection.h"
#include "Presentation/Panel/NotchPanel.h"
#include "support/RunningProgram.h"
#include "support/TestMain.h"
#include "support/Waiting.h"

#include <QThread>
#include <xcb/xtest.h>

using namespace quillory;

namespace {

// Keycodes name keys by position, not by letter: with the usual Linux keymap and a US layout, 64
// is the left Alt and 38 is A.
constexpr xcb_keycode_t keyAlt = 64;
constexpr xcb_keycode_t keyA = 38;

/// Opens and closes the panel once. The desktop is white, and even the island's first frame is black there.
double openingMs(const PrivateDesktop& desktop, const QString& title)
{
    xcb_connection_t* x = desktop.x().connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const auto key = [&](quint8 type, xcb_keycode_t code) {
        // This only queues the event. The next pixel read waits for a reply, and that sends the
        // queue.
        xcb_test_fake_input(x, type, code, XCB_CURRENT_TIME, root, 0, 0, 0);
    };
    const auto isPanelDrawn = [&] {
        // Read from the root window, the pixel shows whatever window covers that spot.
        const XcbOwned<xcb_get_image_reply_t> pixel(xcb_get_image_reply(
            x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 720, 4, 1, 1, ~0U), nullptr));
        // Looks at one byte of the pixel, which is 255 on white and 0 on black.
        return *xcb_get_image_data(pixel.get()) < 128;
    };

    key(XCB_KEY_PRESS, keyAlt);
    // On a dark desktop the loop below would end at once and report almost no time. Alt is already
    // down by now, so the timer covers the press of A alone.
    if (!waitUntil([&] { return !isPanelDrawn(); }))
        throw std::runtime_error("the desktop is not white");
    QElapsedTimer timer;
    timer.start();
    key(XCB_KEY_PRESS, keyA);
    while (!isPanelDrawn()) {
        if (timer.hasExpired(10'000))
            throw std::runtime_error("the panel never showed");
        // Polling adds up to about 0.1 ms and a round trip, little beside the 8 ms allowed.
        QThread::usleep(100);
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    key(XCB_KEY_RELEASE, keyA);
    key(XCB_KEY_RELEASE, keyAlt);
    // No reply is awaited after the releases, so they have to be sent explicitly.
    xcb_flush(x);

    // The same shortcut closes the panel, and the wait lets the next opening start from a closed
    // one.
    desktop.press("alt+a");
    if (!waitUntil([&] { return !desktop.x().window(title); }))
        throw std::runtime_error("the panel never closed");
    return elapsed;
}

void fillDiagnosticsLog(const QString& folder)
{
    const DiagnosticEvent event{.date = QDateTime::currentDateTimeUtc(),
                                .kind = DiagnosticEvent::Kind::panel,
                                .panelAction = DiagnosticEvent::PanelAction::shown,
                                .panelSnapshot = PanelSnapshot(),
                                .displayContext = DisplayContextSnapshot()};
    // Written before the program is launched, so that it starts with a log of 300 events.
    EventsFile(folder).write(QList<DiagnosticEvent>(300, event));
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const QCoreApplication application(argc, argv);

    const BareProgram bare;
    RunningProgram program;
    fillDiagnosticsLog(program.diagnosticsFolder());
    program.launch();
    // Placed 400 pixels down, clear of the pixel that is watched; cat keeps the terminal open.
    program.desktop.open("terminal", "xterm", {"-T", "terminal", "-geometry", "+0+400", "-e", "cat"});
    bare.desktop.run("xsetroot", {"-solid", "white"});
    program.desktop.run("xsetroot", {"-solid", "white"});

    // In turns, so that the machine's load weighs on both alike.
    std::vector<double> bareSamples, samples;
    for (int run = 0; run < 21; ++run) {
        bareSamples.push_back(openingMs(bare.desktop, BareProgram::panelTitle));
        QThread::msleep(100);
        samples.push_back(openingMs(program.desktop, NotchPanel::title));
    }

    Figures figures;
    const double yardstick = median(bareSamples);
    // The first opening is shown by itself, since a median of 21 hides it. The limit moves with
    // the yardstick: a bare 30 ms allows 38 ms.
    figures.atMost(QString("Key press to panel (bare Qt: %1 ms; the first: %2 ms)")
                       .arg(yardstick, 0, 'f', 1)
                       .arg(samples.front(), 0, 'f', 0),
                   median(samples), yardstick + 8, "ms");
    return figures.exitStatus();
}
