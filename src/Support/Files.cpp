#include "Support/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace quillory {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool writePrivateFile(const QString& path, const QByteArray& content)
{
    // A link, as people who keep their settings under version control make them, stays a link.
    const QFileInfo info(path);
    const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();

    // QSaveFile would create the file with the umask's mode; a temporary file starts as 0600.
    QTemporaryFile file(target + ".XXXXXX");
    if (!file.open() || file.write(content) != content.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) !=
        0)
        return false;
    file.setAutoRemove(false);
    return true;
}

} // namespace quillory
