#pragma once

#include "Support/Files.h"
#include "support/ScopedEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

namespace quillory {

/// Puts a shell script in the place of a command, for as long as it lives. The script may write to "$NOTES".
class ScriptedCommand {
public:
    ScriptedCommand(const QString& name, const QByteArray& script)
    {
        const QString path = m_folder.filePath(name);
        if (!writePrivateFile(path, "#!/bin/sh\n" + script + '\n') ||
            !QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner))
            throw std::runtime_error("cannot write " + path.toStdString());
        m_environment.set("PATH", m_folder.path() + ':' + qEnvironmentVariable("PATH"));
        m_environment.set("NOTES", m_folder.filePath("notes"));
    }

    QString notes() const
    {
        return QString::fromUtf8(readFile(m_folder.filePath("notes")).value_or("")).trimmed();
    }

private:
    QTemporaryDir m_folder;
    ScopedEnvironment m_environment;
};

/// A zombie counts as ended.
inline bool isProcessAlive(const QString& pid)
{
    return !readFile("/proc/" + pid + "/cmdline").value_or("").isEmpty();
}

} // namespace quillory
