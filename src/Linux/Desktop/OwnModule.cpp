#include "Linux/Desktop/OwnModule.h"

#include "Linux/Desktop/ChildProcess.h"
#include "Linux/Desktop/OwnInstallation.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <dlfcn.h>

namespace quillory {

namespace {

/// The library that `module` takes `symbol` from, as it was built. Empty where the symbol is not one that it
/// takes, or that list is missing.
QString libraryGiving(const QString& module, const QString& symbol)
{
    QFile imports(OwnInstallation::moduleImports(module));
    if (!imports.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wanted = symbol.toUtf8() + ' ';
    while (!imports.atEnd()) {
        const QByteArray line = imports.readLine().trimmed();
        if (line.startsWith(wanted))
            return QString::fromUtf8(line.mid(wanted.size()));
    }
    return {};
}

/// The loader's reason begins with the file that it could not load: the module, or a library that the
/// module needs, directly or through another. The module is at fault where it is missing or damaged, or
/// wants a symbol of ours; a symbol that it takes from a library and can't find there is that library's.
InstallationFault faultOf(const QString& module, const QString& reason)
{
    const QString path = OwnInstallation::module(module);
    if (!QFileInfo::exists(path))
        return {};
    if (!reason.startsWith(path + ": "))
        return {QFileInfo(reason.section(": ", 0, 0)).fileName()};
    static const QRegularExpression undefinedSymbol("^undefined symbol: ([^\\s,]+)");
    const QRegularExpressionMatch undefined = undefinedSymbol.match(reason.mid(path.size() + 2));
    return {undefined.hasMatch() ? libraryGiving(module, undefined.captured(1)) : QString()};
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

/// What `ldd -r` tells of the module, as opening it would find it: the libraries that it can't have, or the
/// symbols that it can't bind where it has them all. ldd looks at the module alone, and a symbol that this
/// program has, which a sanitized build leaves to it, would be bound as it is opened here.
QList<InstallationFault> faultsListed(const QString& module, const QByteArray& listing)
{
    static const QRegularExpression notFound("^(\\S+) => not found$");
    static const QRegularExpression unbound("^(undefined symbol: ([^\\s,]+)[^\t]*)\t\\((.+)\\)$");
    constexpr QStringView loaderError = u"error while loading shared libraries: ";
    const QString path = OwnInstallation::module(module);
    QList<InstallationFault> missing;
    QList<InstallationFault> unboundSymbols;
    for (const QByteArray& line : listing.split('\n')) {
        const QString text = QString::fromLocal8Bit(line.trimmed());
        if (const QRegularExpressionMatch match = notFound.match(text); match.hasMatch()) {
            missing.append({match.captured(1)});
        } else if (text.startsWith(path + ": ")) {
            QString reason = text.mid(path.size() + 2);
            if (reason.startsWith(loaderError))
                reason.remove(0, loaderError.size());
            missing.append(faultOf(module, reason));
        } else if (const QRegularExpressionMatch match = unbound.match(text);
                   match.hasMatch() && !dlsym(RTLD_DEFAULT, match.captured(2).toUtf8().constData())) {
            unboundSymbols.append(faultOf(module, match.captured(3) + ": " + match.captured(1)));
        }
    }
    // A library that can't be had leaves unbound the symbols that it would give.
    return missing.isEmpty() ? unboundSymbols : missing;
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
        fail(faultOf(module, reason), reason);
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
        // ldd has the loader find what a file needs, as it would for opening it, and bind its symbols,
        // without running any of it.
        const ChildProcess::Result listed =
            co_await ChildProcess{.program = "ldd", .arguments = {"-r", path}}.run(stop);
        // Without ldd nothing can be told.
        if (!listed.exitCode)
            co_return faults;
        QList<InstallationFault> found = faultsListed(module, listed.output + '\n' + listed.errors);
        // It can't tell what is wrong with a damaged module.
        if (found.isEmpty() && !listed.succeeded())
            found.append(InstallationFault{});
        for (const InstallationFault& fault : found)
            add(fault);
    }
    co_return faults;
}

} // namespace quillory
