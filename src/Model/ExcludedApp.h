#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace quillory {

/// An application in which the shortcuts are disabled.
struct ExcludedApp {
    QString bundleID;
    QString displayName;

    static QList<ExcludedApp> defaults();
    /// The default entry that stands for every terminal, as the tray adds it back.
    static ExcludedApp terminals() { return defaults().first(); }
    /// The entry for the application that the file at `path` describes, named by the first of `names` that
    /// is not blank, else by that file, else by its identifier. Nothing without an identifier.
    static std::optional<ExcludedApp> from(const QString& path, const QString& bundleID, QStringList names);

    /// Identifiers are compared without regard to case.
    bool matches(const QString& identifier) const
    {
        return bundleID.compare(identifier, Qt::CaseInsensitive) == 0;
    }
    /// The two terminals of the default list name programs that no desktop here has; each stands for every
    /// terminal emulator instead, whose keys belong to the shell.
    bool standsForTerminals() const;
    /// Whether the entry turns the shortcuts off in the program known by `identifier`.
    bool covers(const QString& identifier, bool isTerminal) const
    {
        return matches(identifier) || (isTerminal && standsForTerminals());
    }

    bool operator==(const ExcludedApp&) const = default;

    void jsonFields(auto& field)
    {
        field("bundleID", bundleID);
        field("displayName", displayName);
    }
};

} // namespace quillory
