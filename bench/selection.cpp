// From the selection shortcut to the request reaching the provider, with a sentence selected in a GTK editor.

#include "Figures.h"
#include "support/OtherPrograms.h"
#include "support/RunningProgram.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <xcb/xtest.h>

using namespace quillory;

namespace {

/// From this process, so that starting a tool is not counted.
void pressShortcut(xcb_connection_t* x)
{
    // Both keys go down before either comes up, Alt first each time: Alt down, D down, Alt up, D
    // up. The press of D therefore arrives with Alt held, which is what makes it the shortcut.
    constexpr xcb_keycode_t alt = 64;
    constexpr xcb_keycode_t d = 40;
    for (const int type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
        for (const xcb_keycode_t key : {alt, d})
            xcb_test_fake_input(x, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    // XCB keeps requests in a buffer of this process; without the flush the keys might not be sent
    // while the timer already runs.
    xcb_flush(x);
}

double millisecondsToRequest(RunningProgram& program)
{
    QElapsedTimer timer;
    // This value stays if no request arrives within the 10 seconds below, so a lost shortcut
    // counts as the slowest possible sample instead of hanging the benchmark.
    double elapsed = std::numeric_limits<double>::infinity();
    QEventLoop loop;
    // The exchange puts the timing responder in place and hands back the former one. The request
    // still gets the default reply, so the translation can reach its result. The responder refers
    // to locals of this call and must be replaced before the return.
    const auto usual = std::exchange(program.providers.respond, [&](const ReceivedRequest& request) {
        elapsed = double(timer.nsecsElapsed()) / 1e6;
        loop.quit();
        return program.providers.defaultReply(request);
    });
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    timer.start();
    pressShortcut(program.desktop.x().connection());
    loop.exec();
    program.providers.respond = usual;

    // The clock has stopped by now. Waiting for the result and closing the HUD lets the next
    // sample start from the same state.
    program.waitForPhase(DiagnosticEvent::Phase::result);
    program.closeHUD();
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const QCoreApplication application(argc, argv);

    RunningProgram program;
    program.launch();
    const QString sentence = "The quick brown fox jumps over the lazy dog";
    openGtkEditor(program.desktop, sentence);
    selectAll(program.desktop, sentence);

    // With 11 samples the median is the sixth in order, so up to five outliers, even infinite
    // ones, leave it finite.
    std::vector<double> samples(11);
    std::ranges::generate(samples, [&] { return millisecondsToRequest(program); });

    Figures figures;
    figures.atMost("Selection shortcut to request on the wire, GTK editor", median(samples), 50, "ms");
    return figures.exitStatus();
}
