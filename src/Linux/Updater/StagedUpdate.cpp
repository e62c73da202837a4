#include "Linux/Updater/StagedUpdate.h"

#include "Linux/Desktop/DesktopEntry.h"
#include "Linux/Updater/InstalledTree.h"
#include "Linux/Updater/ReleaseArchive.h"
#include "Platform/BundleInfo.h"
#include "Support/Files.h"
#include "System/Updates/UpdateError.h"

#include <QSaveFile>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quillory {

/// Marks a staging folder as in use for as long as its process lives.
class StagedUpdate::Lock {
public:
    explicit Lock(const QString& folder)
        : m_descriptor(
              open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
        , m_isHeld(flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
    {}
    Lock(const Lock&) = delete;
    ~Lock() { close(m_descriptor); }

    bool isHeld() const { return m_isHeld; }

private:
    int m_descriptor;
    bool m_isHeld;
};

void StagedUpdate::checkReplaceable(const QString& installation)
{
    for (const QFileInfo& folder : {QFileInfo(installation), QFileInfo(QFileInfo(installation).path())}) {
        // Root may write anywhere, but a folder that was made read-only is meant to stay as it is.
        if (!folder.isWritable() || !folder.permission(QFile::WriteOwner))
            throw UpdateError{UpdateError::folderNotWritable};
    }
    const auto installed = InstalledTree::read(installation);
    if (!installed || !installed->ownsFolder())
        throw UpdateError{UpdateError::folderShared};
}

StagedUpdate::StagedUpdate(const QByteArray& archive, const UpdateItem& item, const QByteArray& publicKey,
                           QString installation)
    : m_installation(std::move(installation))
{
    ReleaseArchive::verify(archive, item, publicKey);

    removeAbandonedFolders();
    m_folder.emplace(stagingPrefix() + "XXXXXX");
    if (!m_folder->isValid())
        throw UpdateError{UpdateError::installationFailed};
    m_lock = std::make_shared<Lock>(m_folder->path());
    ReleaseArchive::unpack(archive, tree());

    // The feed is not signed: only this stops it from passing off an old release as a new one.
    const auto staged = InstalledTree::read(tree());
    if (!staged || QString::number(staged->build) != item.build || staged->version != item.displayVersion ||
        !staged->isComplete())
        throw UpdateError{UpdateError::invalidArchive};
    keepDesktopEntryWorking();
}

void StagedUpdate::install()
{
    // Days may have passed, in which the user may have changed either folder.
    checkReplaceable(m_installation);
    const auto staged = InstalledTree::read(tree());
    const auto installed = InstalledTree::read(m_installation);
    if (!staged || !installed || !staged->isComplete() || staged->build <= installed->build ||
        !QFile::setPermissions(tree(), QFile::permissions(m_installation)) ||
        renameat2(AT_FDCWD, QFile::encodeName(tree()).constData(), AT_FDCWD,
                  QFile::encodeName(m_installation).constData(), RENAME_EXCHANGE) != 0)
        throw UpdateError{UpdateError::installationFailed};
}

void StagedUpdate::removeAbandonedFolders() const
{
    for (const QFileInfo& sibling :
         QFileInfo(m_installation).dir().entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
        if (sibling.filePath().startsWith(stagingPrefix()) && sibling.ownerId() == getuid() &&
            Lock(sibling.filePath()).isHeld())
            QDir(sibling.filePath()).removeRecursively();
    }
}

/// A release cannot know where it will lie, so its entry names the program without a folder.
void StagedUpdate::keepDesktopEntryWorking() const
{
    QSaveFile file(tree() + "/share/applications/" + BundleInfo::identifier + ".desktop");
    auto entry = readFile(file.fileName());
    if (!entry)
        return;
    entry->replace(
        "\nExec=quillory\n",
        "\nExec=" + DesktopEntry::escapedCommand(InstalledTree::executableIn(m_installation)).toUtf8() +
            '\n');
    if (!file.open(QFile::WriteOnly) || file.write(*entry) != entry->size() || !file.commit())
        throw UpdateError{UpdateError::installationFailed};
}

QString StagedUpdate::stagingPrefix() const
{
    const QFileInfo installation(m_installation);
    return installation.dir().filePath('.' + installation.fileName() + ".update-");
}

} // namespace quillory
