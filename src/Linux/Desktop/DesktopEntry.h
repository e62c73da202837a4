#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <optional>

namespace quillory {

/// The main group of a ".desktop" file.
class DesktopEntry {
public:
    /// Nothing for a file that is unreadable or is no desktop entry. Of the translations, only those for
    /// `locale` are kept.
    static std::optional<DesktopEntry> read(const QString& path, const QLocale& locale = QLocale::system());

    /// A text as it is written after "=".
    static QString escaped(QString text);
    /// A path as one word of an Exec value, ready to be written.
    static QString escapedCommand(const QString& path);

    /// Empty when absent.
    QString value(const QByteArray& key) const { return m_values.value(key); }
    QString name() const { return m_name; }
    /// The file name of the program that it starts.
    QString programName() const;
    bool hasCategory(const QString& category) const
    {
        return value("Categories").split(';').contains(category);
    }

private:
    QHash<QByteArray, QString> m_values;
    QString m_name;
};

} // namespace quillory
