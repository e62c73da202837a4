/*
 * Builds the paths of programs, modules and import lists as plain strings below an installation
 * folder, without checking that they exist.
 */
#include "Linux/Desktop/OwnInstallation.h"

#include <QFile>
#include <QFileInfo>

namespace quillory {

// The two path() calls drop the file name and then bin, so /opt/q/bin/quillory gives /opt/q. Later
// calls get the stored answer, even when the link reads differently by then.
QString OwnInstallation::folder()
{
    // The program is bin/quillory, and a test program lies beside it.
    static const QString found = QFileInfo(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path()).path();
    return found;
}

QString OwnInstallation::programIn(const QString& folder, const QString& name)
{
    return folder + "/bin/" + name;
}

QString OwnInstallation::moduleIn(const QString& folder, const QString& name)
{
    return folder + "/lib/quillory/" + name + ".so";
}

QString OwnInstallation::program(const QString& name)
{
    return programIn(folder(), name);
}

QString OwnInstallation::module(const QString& name)
{
    return moduleIn(folder(), name);
}

QString OwnInstallation::moduleImports(const QString& name)
{
    return folder() + "/lib/quillory/" + name + ".imports";
}

} // namespace quillory
