// What the resident program costs: its memory, its wake-ups, and its growth over many translations.

#include "BareProgram.h"
#include "Figures.h"
#include "Support/Files.h"
#include "support/OtherPrograms.h"
#include "support/RunningProgram.h"
#include "support/TestMain.h"
#include "support/Waiting.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace quillory;

namespace {

constexpr int openings = 10;

double statusField(const QString& folder, const QString& name)
{
    const QString status = readFile(folder + "/status").value_or(QByteArray());
    return QRegularExpression("\\n" + name + ":\\s*(\\d+)").match(status).captured(1).toDouble();
}

/// Once the program is at rest: its window leaves before the log is written and the freed memory is handed
/// back.
double residentMiBAtRest(qint64 pid)
{
    QTest::qWait(1000);
    return statusField(QString("/proc/%1").arg(pid), "VmRSS") / 1024;
}

/// How often each thread has gone to sleep, and so how often it has been woken.
QHash<QString, double> sleepsByThread(qint64 pid)
{
    QHash<QString, double> sleeps;
    for (const QFileInfo& thread :
         QDir(QString("/proc/%1/task").arg(pid)).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        sleeps[thread.fileName()] = statusField(thread.filePath(), "voluntary_ctxt_switches");
    return sleeps;
}

double wakeUpsPerSecond(qint64 pid)
{
    constexpr int seconds = 10;
    QTest::qWait(2000);
    const auto before = sleepsByThread(pid);
    QTest::qWait(seconds * 1000);
    const auto after = sleepsByThread(pid);
    double total = 0;
    for (const auto& [thread, sleeps] : after.asKeyValueRange())
        total += sleeps - before.value(thread);
    return total / seconds;
}

/// Once the tray has made room for the item.
void waitForTrayItem(const PrivateDesktop& desktop)
{
    if (!waitUntil([&] {
            const auto tray = desktop.x().window("trayer");
            return tray && tray->geometry.width() >= 20;
        }))
        throw std::runtime_error("the item never showed in the tray");
}

double bareResidentMiB()
{
    const BareProgram bare;
    for (int opening = 0; opening < openings; ++opening) {
        bare.desktop.press("alt+a");
        bare.desktop.waitForWindow(BareProgram::panelTitle);
        bare.desktop.press("alt+a");
    }
    return residentMiBAtRest(bare.window.pid);
}

/// Each text is new, so that nothing can be answered from a cache.
double residentMiBAfterTranslating(RunningProgram& program, int first, int last)
{
    for (int number = first; number <= last; ++number) {
        const QStringList digits = QString::number(number).split("", Qt::SkipEmptyParts);
        program.desktop.xdotool(QStringList{"key", "--delay", "1", "alt+a", "d", "a", "y", "space"} + digits +
                                QStringList{"Return"});
        program.waitForPhase(DiagnosticEvent::Phase::result);
        if (number < last)
            program.desktop.press("Escape");
    }
    program.closeHUD();
    return residentMiBAtRest(program.process().pid());
}

/// Has a capture find nothing to copy, after which the clipboard is watched for a minute.
void captureNothing(RunningProgram& program)
{
    openTkEditor(program.desktop, "nothing of this is selected", /*isSelected=*/false);
    program.desktop.press("alt+d");
    program.waitForPhase(DiagnosticEvent::Phase::manualCopyHelp);
    // The help leaves the keyboard with the program, so it is the panel that closes.
    program.openHUD();
    program.closeHUD();
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const QCoreApplication application(argc, argv);
    Figures figures;

    const double yardstick = bareResidentMiB();
    RunningProgram program;
    program.launchWithSettings();
    const qint64 pid = program.process().pid();
    for (int opening = 0; opening < openings; ++opening) {
        program.openHUD();
        program.waitForPanel(DiagnosticEvent::PanelAction::settled);
        program.closeHUD();
    }
    figures.atMost(QString("Resident after ten openings (bare Qt: %1 MiB)").arg(yardstick, 0, 'f', 1),
                   residentMiBAtRest(pid), 1.5 * yardstick, "MiB");

    program.desktop.press("alt+F4");
    // Late, as trays often are at login. Its item shows whether a password field has the keyboard.
    startXEmbedTray(program.desktop);
    waitForTrayItem(program.desktop);
    const double afterHundred = residentMiBAfterTranslating(program, 1, 100);
    figures.atMost("Wake-ups when idle, with the tray's item shown", wakeUpsPerSecond(pid), 0.2, "/s");
    figures.atMost("Growth from the 100th translation to the 1,000th",
                   residentMiBAfterTranslating(program, 101, 1000) - afterHundred, 2, "MiB");
    captureNothing(program);
    figures.atMost("Wake-ups in the minute after a capture that found nothing", wakeUpsPerSecond(pid), 0.2,
                   "/s");
    return figures.exitStatus();
}
