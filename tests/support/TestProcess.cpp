/*
 * Runs a program for a test with its standard streams bound to temporary files, and polls
 * processes for a change. The child leads a process group of its own, which the destructor signals
 * as a whole. isRunning() refreshes the state on demand, and waiting, signalling and destruction
 * all ask it first, so they need no running event loop.
 */
#include "support/TestProcess.h"

#include "Support/Files.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace quillory {

TestProcess::TestProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment, const QByteArray& input)
{
    if (!m_input.open() || !m_output.open() || !m_errors.open())
        throw std::runtime_error("cannot create temporary files");
    m_input.write(input);
    // The child opens the file by name and would miss bytes still buffered here.
    m_input.flush();
    // Files, not pipes: nobody has to keep reading, and a daemon that inherits them blocks nothing.
    m_process.setStandardInputFile(m_input.fileName());
    m_process.setStandardOutputFile(m_output.fileName());
    m_process.setStandardErrorFile(m_errors.fileName());
    m_process.setProcessEnvironment(environment);
    // Runs in the child between fork and exec. The new group's id equals the child's pid.
    m_process.setChildProcessModifier([] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    m_process.start(program, arguments);
    if (!m_process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString() + ": " +
                                 m_process.errorString().toStdString());
    // Kept here because QProcess reports 0 once the process has ended.
    m_pid = m_process.processId();
}

TestProcess::~TestProcess()
{
    if (!isRunning())
        return;
    // A negative pid addresses the whole group. SIGCONT follows because a stopped process handles
    // SIGTERM only once it continues.
    kill(-pid_t(m_pid), SIGTERM);
    kill(-pid_t(m_pid), SIGCONT);
    if (!m_process.waitForFinished(5000)) {
        kill(-pid_t(m_pid), SIGKILL);
        m_process.waitForFinished();
    }
}

bool TestProcess::isRunning()
{
    // A zero wait makes QProcess notice an exit without blocking.
    m_process.waitForFinished(0);
    return m_process.state() != QProcess::NotRunning;
}

void TestProcess::sendSignal(int signal)
{
    if (isRunning())
        kill(pid_t(m_pid), signal);
}

std::optional<int> TestProcess::wait(Duration limit)
{
    if (!pollUntil([this] { return !isRunning(); }, limit))
        return std::nullopt;
    // After a crash exitCode() is the signal number, so SIGKILL, 9, gives 137.
    return m_process.exitCode() + (m_process.exitStatus() == QProcess::CrashExit ? 128 : 0);
}

QByteArray TestProcess::output() const
{
    return readFile(m_output.fileName()).value_or(QByteArray());
}

QByteArray TestProcess::errors() const
{
    return readFile(m_errors.fileName()).value_or(QByteArray());
}

bool isProcessRunning(qint64 pid)
{
    // The state follows the name, which is in parentheses and may hold anything.
    const QByteArray status = readFile(QString("/proc/%1/stat").arg(pid)).value_or(QByteArray());
    // In "42 (a) b) S 1" the last parenthesis ends the name, and the state letter is two places
    // on. An unreadable file gives -1 here, hence false.
    const qsizetype nameEnd = status.lastIndexOf(')');
    return nameEnd > 0 && status.size() > nameEnd + 2 && !QByteArray("ZX").contains(status[nameEnd + 2]);
}

bool pollUntil(const std::function<bool()>& condition, Duration limit)
{
    if (QCoreApplication::instance())
        return waitUntil(condition, limit);
    for (const QDeadlineTimer deadline(limit); !condition(); QThread::msleep(5)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

} // namespace quillory
