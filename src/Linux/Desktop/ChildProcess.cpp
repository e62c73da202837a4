/*
 * Runs a program to its end as a coroutine and collects its output. configure puts the child at
 * the head of its own process group, which killGroup relies on when stop is requested. The exit
 * signals resume a continuation, and only then is cancellation checked and the output read.
 */
#include "Linux/Desktop/ChildProcess.h"

#include "Support/Continuation.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace quillory {

namespace {

void configure(QProcess& process, const ChildProcess& child)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A variable of the same name replaces the inherited one.
    for (const auto& [name, value] : child.environment.asKeyValueRange())
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed. The
    // death signal covers the program itself; processes that it forks do not inherit it.
    process.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

void killGroup(const QProcess& process)
{
    const auto leader = static_cast<pid_t>(process.processId());
    // The identifier is 0 when nothing runs, and kill with 0 would hit our own process group.
    if (leader <= 0)
        return;
    // The leader first, as it may not have founded its group yet.
    kill(leader, SIGKILL);
    kill(-leader, SIGKILL);
}

Task<ChildProcess::Result> runToEnd(ChildProcess child, std::stop_token stop)
{
    throwIfCancelled(stop);
    QProcess process;
    configure(process, child);

    const Continuation<std::optional<int>> exit;
    QObject::connect(&process, &QProcess::finished, [exit](int code, QProcess::ExitStatus status) {
        exit.resume(status == QProcess::NormalExit ? std::optional(code) : std::nullopt);
    });
    QObject::connect(&process, &QProcess::errorOccurred, [exit](QProcess::ProcessError error) {
        // After a failed start no finished signal follows, so this must resume the wait. A crash
        // does emit finished and is handled there.
        if (error == QProcess::FailedToStart)
            exit.resume(std::nullopt);
    });

    process.start(child.program, child.arguments);
    if (process.state() != QProcess::NotRunning) {
        process.write(child.input);
        process.closeWriteChannel();
    }
    // Runs at once if stop was already requested. Being declared after the process, it is
    // unregistered before the process is destroyed.
    const std::stop_callback cancel(stop, [&process] { killGroup(process); });

    // Even a cancelled run waits for the exit: QProcess would otherwise block in its destructor.
    ChildProcess::Result result{.exitCode = co_await exit.wait({})};
    // Cancellation wins even if the program managed to exit normally.
    throwIfCancelled(stop);
    if (process.isOpen()) {
        result.output = process.readAllStandardOutput();
        result.errors = process.readAllStandardError();
    }
    if (!result.exitCode)
        result.errors += process.errorString().toUtf8();
    co_return result;
}

} // namespace

Task<ChildProcess::Result> ChildProcess::run(std::stop_token stop) const
{
    return runToEnd(*this, std::move(stop));
}

} // namespace quillory
