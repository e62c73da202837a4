#include "Linux/Desktop/OwnModule.h"

#include "Linux/Desktop/ChildProcess.h"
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

Task<QList<InstallationFault>> faultsOfOwnModules(QStringList modules, std::stop_token stop)
{
    QList<InstallationFault> faults;
    const auto add = [&faults](const InstallationFault& fault) {
        if (!faults.contains(fault))
            faults.append(fault);
    };
    for (const QString& module : modules) {
        const QString path = OwnInstallation::module(module);
        if (!QFileInfo::exists(path)) {
            add({});
            continue;
        }
        // ldd has the loader list what a file needs, as it would look for it, without running any of it.
        const ChildProcess::Result listed =
            co_await ChildProcess{.program = "ldd", .arguments = {path}}.run(stop);
        // Without ldd nothing can be told.
        if (!listed.exitCode)
            co_return faults;
        if (!listed.succeeded())
            add({});
        constexpr QByteArrayView notFound = " => not found";
        for (const QByteArray& line : listed.output.split('\n')) {
            if (line.endsWith(notFound))
                add({QString::fromLocal8Bit(line.trimmed().chopped(notFound.size()))});
        }
    }
    co_return faults;
}

} // namespace quillory
