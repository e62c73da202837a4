#pragma once

#include <QProcess>
#include <stdexcept>

namespace quillory {

/// Runs an engine as a script would, for a benchmark to compare with. Throws if it fails.
inline void callBare(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
}

} // namespace quillory
