#include "Linux/Updater/Relaunch.h"

#include <QProcess>
#include <fcntl.h>
#include <unistd.h>

namespace quillory {

bool launchAfterExit(const QString& executable)
{
    // The shell reads a pipe whose writing end is left open here, for the kernel to close at our exit.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    QProcess waiter;
    waiter.setProgram("/bin/sh");
    waiter.setArguments({"-c", R"(read -r line; exec "$0" </dev/null)", executable});
    waiter.setStandardInputFile(QString("/proc/self/fd/%1").arg(ends[0]));
    // Ours may be the folder that has just been replaced.
    waiter.setWorkingDirectory("/");
    const bool isStarted = waiter.startDetached();
    close(ends[0]);
    return isStarted;
}

} // namespace quillory
