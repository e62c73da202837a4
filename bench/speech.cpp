// From the first press of the speak shortcut to the system voice's first sound, in a program that has just
// shown its first result. `scripts/bench speech MS` presses MS milliseconds after the result instead.

#include "Figures.h"
#include "support/PrivateSoundServer.h"
#include "support/RunningProgram.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QTest>

using namespace quillory;

namespace {

/// A glance at the result before asking to hear it. The voice loads meanwhile, which takes 2-3 s here.
constexpr Duration reading = 2s;

/// Longer than the web endpoint speaks, so that the system voice does.
const QString text = QString("The house is red and the garden is green. ").repeated(6).trimmed();

double millisecondsToFirstSound(Duration pause)
{
    RunningProgram program;
    const PrivateSoundServer sound(program.desktop);
    program.preferences["settings.myLanguage"] = "es";
    program.providers.translations[text] = QString("La casa es roja y el jardín es verde. ").repeated(6);
    program.launch();
    program.translate(text);
    QTest::qWait(int(pause.count()));

    // With the start of xdotool.
    QElapsedTimer timer;
    timer.start();
    program.desktop.press("ctrl+r");
    if (!sound.waitForSound())
        return std::numeric_limits<double>::infinity();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const QCoreApplication application(argc, argv);
    const Duration pause = argc > 1 ? Duration(QByteArray(argv[1]).toInt()) : reading;

    std::vector<double> samples;
    for (int run = 0; run < 3; ++run)
        samples.push_back(millisecondsToFirstSound(pause));

    Figures figures;
    figures.atMost(
        QString("First word of the system voice, %1 s after the first result").arg(pause.count() / 1000.0),
        median(samples) / 1000, 1.5, "s");
    return figures.exitStatus();
}
