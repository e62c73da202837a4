/*
 * Keeps the preferences in a JSON file: the constructor loads it, and persist() queues a rewrite
 * of the whole file. A file without a JSON object is moved away first, and if that fails nothing
 * is written at all.
 */
#include "Platform/FilePreferences.h"

#include "Support/Files.h"
#include "Support/Json.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace quillory {

QString FilePreferences::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Quillory/preferences.json";
}

FilePreferences::FilePreferences(QString path) : m_path(std::move(path))
{
    if (!QFileInfo::exists(m_path))
        return;
    // An unreadable file counts as empty bytes, which hold no object, so it is set aside like a
    // damaged one.
    const QJsonValue stored = json::parse(readFile(m_path).value_or(QByteArray()));
    if (stored.isObject())
        m_values = stored.toObject();
    else
        m_mayWrite = setAside();
}

std::optional<QString> FilePreferences::applicationSupportFolder() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return folder.isEmpty() ? std::nullopt : std::optional(folder);
}

void FilePreferences::persist()
{
    if (!m_mayWrite)
        return;
    // The job gets its own copy of the values, as m_values may change while it waits. Of three
    // quick changes, jobs 1 and 2 find that 3 is the newest and skip their writes.
    m_writes.post([this, values = m_values, number = ++m_newestWrite] {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (number == m_newestWrite && (QFileInfo::exists(folder) || makePrivateFolder(folder)))
            std::ignore = writePrivateFile(m_path, json::serialize(values, QJsonDocument::Indented));
    });
}

/// A damaged file may be a slip in a hand edit, so it is kept, as are earlier ones.
bool FilePreferences::setAside() const
{
    QString spare = m_path + ".damaged";
    // The names run .damaged, .damaged-2, .damaged-3, up to the first that is free.
    for (int number = 2; QFileInfo::exists(spare); ++number)
        spare = m_path + ".damaged-" + QString::number(number);
    return QFile::rename(m_path, spare);
}

} // namespace quillory
