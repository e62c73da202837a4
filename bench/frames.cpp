/*
 * Measures how long repaints take while the HUD animates. On a private desktop, main sets off one
 * motion after another and steps the fixture's clock, while the application subclass times the
 * update requests it delivers. The durations gather in its `frames`, from which main collects them
 * per motion.
 */
#include "Figures.h"
#include "support/HUDFixture.h"
#include "support/PrivateDesktop.h"
#include "support/TestMain.h"

#include <QApplication>

using namespace quillory;

namespace {

/// Times each repaint of a window, from the first widget to the hand-over to the X server.
class FrameTimingApplication final : public QApplication {
public:
    using QApplication::QApplication;

    std::vector<double> frames;

private:
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QApplication::notify(receiver, event);
        bool handled = false;
        // A single run, so the median is that one sample and the event is delivered just once.
        frames.push_back(medianMs(1, [&] { handled = QApplication::notify(receiver, event); }));
        return handled;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const PrivateDesktop desktop({.hasCompositor = true});
    // Comes before the application, which connects to its display on construction.
    desktop.join();
    FrameTimingApplication application(argc, argv);
    HUDFixture fixture;
    HUDPresentation& hud = fixture.hud;

    const QString sentence = "Съешь же ещё этих мягких французских булок, да выпей чаю. ";
    // The order matters: the retraction starts from the result that earlier motions left on show.
    const std::pair<const char*, std::function<void()>> motions[] = {
        {"input appears", [&] { fixture.show(HUDPhase::Input{}); }},
        {"input shakes", [&] { hud.submit(false); }},
        {"loading shimmers", [&] { fixture.show(HUDPhase::Loading{}); }},
        {"the longest result grows", [&] { fixture.showResult("source text", sentence.repeated(80)); }},
        {"speech, copy and direction",
         [&] {
             hud.speechState = SpeechPlaybackState::Playing{};
             hud.isCopied = true;
             hud.direction = hud.direction() + 'X';
         }},
        {"the longest result retracts", [&] { hud.state = HUDState{HUDPhase::Retracting{}}; }},
    };

    // The first round loads the fonts and builds the pages.
    std::vector<std::vector<double>> frames(std::size(motions));
    for (int round = 0; round < 4; ++round) {
        for (std::size_t index = 0; index < std::size(motions); ++index) {
            motions[index].second();
            // Cleared after the trigger, so that only repaints during the steps count.
            application.frames.clear();
            for (int step = 0; step < 70; ++step) {
                // The condition is never met, so each step waits its full 10 ms, and 70 steps move
                // the clock by 700 ms.
                std::ignore = waitUntil([] { return false; }, 10ms);
                fixture.clock.advance(10ms);
            }
            if (round > 0)
                frames[index].insert(frames[index].end(), application.frames.begin(),
                                     application.frames.end());
        }
        fixture.panelController.hide(true, false);
        hud.draft = QString();
    }

    Figures figures;
    for (std::size_t index = 0; index < std::size(motions); ++index) {
        std::ranges::sort(frames[index]);
        // Of 200 sorted frames this takes index 190, which leaves nine above it. A motion that
        // repainted nothing makes at() throw.
        figures.atMost(QString("frame, 95th percentile: ") + motions[index].first,
                       frames[index].at(frames[index].size() * 95 / 100), 4, "ms");
    }
    return figures.exitStatus();
}
