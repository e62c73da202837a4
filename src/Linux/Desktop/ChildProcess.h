#pragma once

#include "Support/Task.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <optional>

namespace quillory {

/// A program to run, with no shell between.
struct ChildProcess {
    /// A path, or a name to look for in PATH.
    QString program;
    QStringList arguments;
    /// Written to its standard input, which is then closed.
    QByteArray input;
    /// Added to our own environment.
    QMap<QString, QString> environment;

    struct Result {
        /// Nothing if the program could not be started or died of a signal.
        std::optional<int> exitCode;
        QByteArray output;
        /// Its standard error, or why it has no exit code.
        QByteArray errors;

        bool succeeded() const { return exitCode == 0; }
    };

    /// Runs the program in a process group of its own, all of which is killed the moment `stop` is
    /// requested. Throws only CancellationError. The task does not need this object to live on.
    Task<Result> run(std::stop_token stop) const;
};

} // namespace quillory
