#pragma once

#include "Support/Clock.h"

#include <QProcess>
#include <QTemporaryFile>
#include <optional>

namespace quillory {

/// A program that a test has started. It ends, along with its process group, with this object or with the
/// test process, however that dies.
class TestProcess {
public:
    /// Throws if the program cannot be started. Its standard input is `input`, then end of file.
    TestProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                const QByteArray& input = {});
    ~TestProcess();

    qint64 pid() const { return m_pid; }
    bool isRunning();
    void sendSignal(int signal);
    /// The exit status, or 128 plus the signal that ended it. Nothing if it is still running after `limit`.
    std::optional<int> wait(Duration limit = 20s);

    /// What it has written so far.
    QByteArray output() const;
    QByteArray errors() const;

private:
    QTemporaryFile m_input;
    QTemporaryFile m_output;
    QTemporaryFile m_errors;
    QProcess m_process;
    qint64 m_pid = 0;
};

/// Whether a process that a test has not started itself is still running, as a zombie is not.
bool isProcessRunning(qint64 pid);

/// waitUntil() for code that may also run before the application object exists.
[[nodiscard]] bool pollUntil(const std::function<bool()>& condition, Duration limit = 20s);

} // namespace quillory
