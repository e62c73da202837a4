/*
 * Reads the main group of a desktop entry file into key-value pairs, picks the best name for a
 * locale, and escapes text for writing such files. read undoes the string escapes as it stores
 * values, so value and programName work on plain text. escaped is the opposite direction, and
 * escapedCommand adds the quoting of a command on top.
 */
#include "Linux/Desktop/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace quillory {

namespace {

constexpr qint64 largestEntry = 1 << 20;

QString unescaped(const QString& text)
{
    static const QHash<QChar, QChar> meanings{
        {'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
    QString plain;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // An unknown escape or a final backslash is kept as it is. Working in one pass matters: an
        // escaped backslash followed by n stays a backslash and an n, not a line break.
        const bool isEscape =
            text[index] == '\\' && index + 1 < text.size() && meanings.contains(text[index + 1]);
        plain += isEscape ? meanings[text[++index]] : text[index];
    }
    return plain;
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::read(const QString& path, const QLocale& locale)
{
    QFile file(path);
    // Opening a pipe would wait for its writer.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QByteArray region = locale.name().toLatin1();
    // Ordered from best to worst: de_AT gives Name[de_AT], Name[de], then Name.
    const QByteArrayList nameKeys{"Name[" + region + ']', "Name[" + region.split('_').first() + ']', "Name"};
    std::optional<DesktopEntry> entry;
    for (const QByteArray& rawLine : file.read(largestEntry).split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            // The next group header ends the reading, so keys of later groups cannot replace those
            // of the main one.
            if (entry)
                break;
            if (line == "[Desktop Entry]")
                entry.emplace();
        } else if (const qsizetype equals = line.indexOf('='); entry && equals > 0) {
            const QByteArray key = line.first(equals).trimmed();
            // Translations into other languages, and translated keys other than the name, are
            // dropped.
            if (!key.endsWith(']') || nameKeys.contains(key))
                entry->m_values.insert(key, unescaped(QString::fromUtf8(line.sliced(equals + 1).trimmed())));
        }
    }
    for (const QByteArray& key : nameKeys) {
        if (entry && entry->m_name.isEmpty())
            entry->m_name = entry->value(key);
    }
    return entry;
}

QString DesktopEntry::escaped(QString text)
{
    // Backslashes go first, or those added by the later replacements would be doubled.
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

QString DesktopEntry::escapedCommand(const QString& path)
{
    QString quoted = "\"";
    for (const QChar character : path) {
        if (QStringView(u"\"`$\\").contains(character))
            quoted.append('\\');
        quoted.append(character == '%' ? QString("%%") : QString(character));
    }
    // The second layer escapes the backslashes of the first: a$b is quoted as "a\$b" and stored as
    // "a\\$b".
    return escaped(quoted + '"');
}

QString DesktopEntry::programName() const
{
    for (const QString& word : QProcess::splitCommand(value("Exec"))) {
        const QString name = word.section('/', -1);
        // Skips env and its assignments: "env A=1 /usr/bin/app %U" gives app.
        if (name != "env" && !word.contains('='))
            return name;
    }
    return {};
}

} // namespace quillory
