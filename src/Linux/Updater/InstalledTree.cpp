/*
 * Compares an installation's own description with what lies on the disk, in both directions:
 * isComplete() goes from the list to the disk, and ownsFolder() from the disk to the list.
 */
#include "Linux/Updater/InstalledTree.h"

#include "Linux/Desktop/OwnInstallation.h"
#include "Support/Files.h"
#include "Support/Json.h"

#include <QDirIterator>
#include <algorithm>

namespace quillory {

std::optional<InstalledTree> InstalledTree::read(const QString& folder)
{
    auto tree = json::tryDecode<InstalledTree>(
        json::parse(readFile(folder + "/share/quillory/release.json").value_or("")));
    // The description does not say where it lies, and the checks below build their paths from this
    // field.
    if (tree)
        tree->folder = folder;
    return tree;
}

bool InstalledTree::isCompleteAt(const QString& folder)
{
    const auto installed = read(folder);
    return !installed || installed->isComplete();
}

QString InstalledTree::executableIn(const QString& folder)
{
    return OwnInstallation::programIn(folder, "quillory");
}

bool InstalledTree::isComplete() const
{
    return QFileInfo(executableIn(folder)).isExecutable() &&
           std::ranges::all_of(
               files, [this](const QString& file) { return QFileInfo(folder + '/' + file).isFile(); });
}

bool InstalledTree::ownsFolder() const
{
    const QDir root(folder);
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = root.relativeFilePath(entry.filePath());
        // Folders are not listed themselves, so one is accounted for by a file below it. With only
        // bin/quillory listed, the folder bin passes, while bin/other or an empty folder makes the
        // answer false.
        const auto accountsForEntry = [&](const QString& file) {
            return entry.isDir() ? file.startsWith(name + '/') : file == name;
        };
        if (std::ranges::none_of(files, accountsForEntry))
            return false;
    }
    return true;
}

} // namespace quillory
