#include "App/AppDelegate.h"
#include "Linux/Desktop/OwnInstallation.h"
#include "Linux/X11/XcbConnection.h"
#include "Platform/BundleInfo.h"
#include "Support/Worker.h"

#include <QApplication>
#include <QIcon>

#include <array>
#include <cstdio>
#include <malloc.h>

using namespace quillory;

int main(int, char** argv)
{
    // One heap for all threads. Most of ours wait idle and allocate little, and the allocator would give each
    // its own heap, whose top it never hands back.
    mallopt(M_ARENA_MAX, 1);
    // While this program's own file is still in it.
    OwnInstallation::folder();

    // Qt would abort, with advice about reinstalling.
    if (!XcbConnection::canOpenDisplay()) {
        std::fputs("Quillory needs an X11 display, and none could be opened. Check DISPLAY.\n", stderr);
        return EXIT_FAILURE;
    }

    // The program has no options. It talks X11 even where Qt would choose Wayland, and says so here because
    // the programs that it starts would inherit an environment variable.
    char option[] = "-platform", platform[] = "xcb";
    std::array<char*, 4> arguments{argv[0], option, platform, nullptr};
    int count = arguments.size() - 1;

    QApplication::setApplicationName("Quillory");
    QApplication::setApplicationVersion(BundleInfo::main().version);
    QApplication::setDesktopFileName(BundleInfo::identifier);
    const QApplication application(count, arguments.data());
    QApplication::setWindowIcon(QIcon(":/images/BrandMark.svg"));
    QApplication::setQuitOnLastWindowClosed(false);
    QThreadPool::globalInstance()->setExpiryTimeout(int(idleWorkerLifetime.count()));

    return AppDelegate().run();
}
