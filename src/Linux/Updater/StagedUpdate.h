#pragma once

#include "System/Updates/UpdateItem.h"

#include <QTemporaryDir>
#include <memory>

namespace quillory {

/// A verified release, unpacked in a hidden folder beside the installation. That folder goes with this
/// object. Everything here blocks, and throws UpdateError.
class StagedUpdate {
public:
    /// Passes an installation that can be replaced: one that this user can write, with a folder of its own.
    static void checkReplaceable(const QString& installation);

    StagedUpdate(const QByteArray& archive, const UpdateItem& item, const QByteArray& publicKey,
                 QString installation);

    /// Exchanges the two folders in one step: whenever it is interrupted, one whole version is in place.
    void install();

private:
    class Lock;

    void removeAbandonedFolders() const;
    void keepDesktopEntryWorking() const;
    QString stagingPrefix() const;
    QString tree() const { return m_folder->filePath("tree"); }

    QString m_installation;
    std::shared_ptr<Lock> m_lock;
    std::optional<QTemporaryDir> m_folder;
};

} // namespace quillory
