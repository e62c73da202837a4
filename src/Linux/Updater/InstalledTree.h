#pragma once

#include <QStringList>
#include <optional>

namespace quillory {

/// A folder as `cmake --install` fills it, and as its share/quillory/release.json describes it.
struct InstalledTree {
    QString folder;
    QString version;
    qint64 build = 0;
    /// Relative to the folder.
    QStringList files;

    /// Nothing for a folder without that description.
    static std::optional<InstalledTree> read(const QString& folder);
    /// Whether `folder` holds every file that it was installed with. A build's folder lists none, and passes.
    static bool isCompleteAt(const QString& folder);
    static QString executableIn(const QString& folder);

    /// Whether every listed file is there, with a program that can be run.
    bool isComplete() const;
    /// Whether the folder holds nothing but the listed files, so that replacing it costs nobody anything.
    bool ownsFolder() const;

    void jsonFields(auto& field)
    {
        field("version", version);
        field("build", build);
        field("files", files);
    }
};

} // namespace quillory
