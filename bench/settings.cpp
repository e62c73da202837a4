// How soon the settings window is there after a launch, and how long a switch of its page takes.

#include "Figures.h"
#include "support/RunningProgram.h"
#include "support/SettingsWindowFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QThread>

#include <map>
#include <span>
#include <xcb/xcb.h>

using namespace quillory;

namespace {

/// Whether a window of the process shows text where the page's title stands.
bool hasPaintedTitle(const XInspector& x, qint64 pid)
{
    for (const XWindow& window : x.windows()) {
        if (window.pid != pid || window.isOverrideRedirect)
            continue;
        // The rectangle is 80 by 26 pixels at (250, 30), counted from the window's own corner; the
        // last argument asks for all planes.
        const auto request =
            xcb_get_image(x.connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, 250, 30, 80, 26, ~0U);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(x.connection(), request, nullptr), std::free);
        // The X server refuses the image of a window that is not viewable or does not contain the
        // rectangle. The next window is then tried, and the caller polls again if none will do.
        if (!image)
            continue;
        // This reads four bytes to a pixel, 80 * 26 = 2080 pixels in all, and so relies on a
        // window whose image has 32 bits per pixel.
        const std::span pixels(reinterpret_cast<const quint32*>(xcb_get_image_data(image.get())), 80 * 26);
        // A background of one colour has no two unequal neighbours and counts as unpainted; a
        // single differing pixel is enough for painted. The first window whose image can be read
        // decides, even if others follow.
        return std::ranges::adjacent_find(pixels, std::not_equal_to()) != pixels.end();
    }
    return false;
}

// Starts the program and polls its windows about every millisecond, so the pause and the image
// request are part of the precision of the result. A program that shows nothing for 20 seconds
// ends the benchmark with an exception.
double launchMs(PrivateDesktop& desktop, const QString& program)
{
    QElapsedTimer timer;
    timer.start();
    TestProcess& process = desktop.start(program);
    while (!hasPaintedTitle(desktop.x(), process.pid())) {
        if (timer.hasExpired(20'000))
            throw std::runtime_error(program.toStdString() + " showed no window");
        QThread::msleep(1);
    }
    // Taken before the signal, so that the program's shutdown is not counted. The wait below keeps
    // the old process from overlapping with the next launch.
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    process.sendSignal(SIGTERM);
    process.wait();
    return elapsed;
}

void measureLaunch(Figures& figures, PrivateDesktop& desktop)
{
    std::vector<double> bare;
    std::vector<double> ours;
    // The two programs take turns, so a machine that slows down during the benchmark affects both
    // medians alike.
    for (int run = 0; run < 11; ++run) {
        bare.push_back(launchMs(desktop, QCoreApplication::applicationDirPath() + "/bare-window"));
        ours.push_back(launchMs(desktop, RunningProgram::path()));
    }
    // The limit moves with the machine: a bare median of 60 ms allows 120 ms here.
    figures.atMost("launch to painted settings window (twice a bare Qt window)", median(ours),
                   2 * median(bare), "ms");
}

void measurePageSwitches(Figures& figures)
{
    SettingsWindowFixture window;
    window.show(SettingsSection::permissions);
    std::map<SettingsSection, std::vector<double>> samples;
    for (int round = 0; round < 15; ++round) {
        // Each sample is a single click. They are appended in the order of the rounds, so the
        // front of a section's list is its click in the first round, which is read below as the
        // first visit.
        for (const SettingsSection section : allCases<SettingsSection>())
            samples[section].push_back(
                medianMs(1, [&] { window.click("settings.section." + rawValue(section)); }));
    }

    double slowest = 0;
    double slowestFirst = 0;
    for (const auto& [section, durations] : samples) {
        // The worst page counts, not the average: medians of 5, 7 and 12 ms give 12.
        slowest = std::max(slowest, median(durations));
        slowestFirst = std::max(slowestFirst, durations.front());
    }
    figures.atMost("settings: click to painted page, slowest page", slowest, 16, "ms");
    figures.atMost("settings: click to painted page, slowest first visit", slowestFirst, 16, "ms");
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment isolation;
    PrivateDesktop desktop;
    // A QApplication connects to its display while it is constructed, so the private desktop has
    // to be joined before that.
    desktop.join();
    const QApplication application(argc, argv);

    Figures figures;
    measurePageSwitches(figures);
    measureLaunch(figures, desktop);
    return figures.exitStatus();
}
