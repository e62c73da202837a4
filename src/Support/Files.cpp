#include "Support/Files.h"

#include <QDir>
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

bool makePrivateFolder(const QString& path)
{
    constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFileInfo folder(path);
    if (folder.exists())
        return folder.isDir() && QFile::setPermissions(path, ownerOnly);
    // Another thread may be making the same parent.
    const QString parent = folder.absolutePath();
    return (QFileInfo::exists(parent) || makePrivateFolder(parent)) &&
           (QDir().mkdir(path, ownerOnly) || QFileInfo(path).isDir());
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
