#include "Linux/Desktop/OwnModule.h"

#include "Linux/Desktop/OwnInstallation.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>

namespace quillory {

namespace {

/// The loader's reason begins with the file that it could not load: the module, or a library that the
/// module needs, directly or through another.
InstallationFault faultOf(const QString& module, const QString& reason)
{
    if (!QFileInfo::exists(module) || reason.startsWith(module + ": "))
        return {};
    return {QFileInfo(reason.section(": ", 0, 0)).fileName()};
}

[[noreturn]] void fail(const InstallationFault& fault, const QString& reason)
{
    if (fault.missingLibrary.isEmpty())
        std::fprintf(stderr, "Quillory's installation is incomplete: %s\n", qPrintable(reason));
    else
        std::fprintf(stderr, "Quillory can't load the system library %s: %s\n",
                     qPrintable(fault.missingLibrary), qPrintable(reason));
    throw fault;
}

} // namespace

void* ownModuleSymbol(const QString& module, const char* function)
{
    // A module of another build would not fit this one, but an update replaces the installation only as the
    // program quits.
    const QString path = OwnInstallation::module(module);
    void* const handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const QString reason = QString::fromLocal8Bit(dlerror());
        fail(faultOf(path, reason), reason);
    }
    void* const symbol = dlsym(handle, function);
    if (!symbol)
        fail({}, path + " has no " + function);
    return symbol;
}

} // namespace quillory
