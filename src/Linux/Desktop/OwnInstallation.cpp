#include "Linux/Desktop/OwnInstallation.h"

#include "Linux/Updater/InstalledTree.h"

#include <QFile>
#include <QFileInfo>

namespace quillory {

QString OwnInstallation::folder()
{
    // The program is bin/quillory, and a test program lies beside it.
    static const QString found = QFileInfo(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path()).path();
    return found;
}

QString OwnInstallation::program(const QString& name)
{
    return folder() + "/bin/" + name;
}

QString OwnInstallation::module(const QString& name)
{
    return folder() + "/lib/quillory/" + name + ".so";
}

bool OwnInstallation::isComplete()
{
    const auto installed = InstalledTree::read(folder());
    return !installed || installed->isComplete();
}

} // namespace quillory
