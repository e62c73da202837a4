#include "Linux/Desktop/OwnModule.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>

namespace quillory {

void* ownModuleSymbol(const QString& module, const char* function)
{
    // Beside the program's file as it is now: an update swaps the installation's folder for another, and a
    // program that is still running must go on opening the modules of its own build.
    const QString program = QFile::symLinkTarget("/proc/self/exe");
    const QString path = QFileInfo(program).path() + "/../lib/quillory/" + module + ".so";
    void* const handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Quillory can't open its module %s: %s\n", qPrintable(module), dlerror());
        return nullptr;
    }
    void* const symbol = dlsym(handle, function);
    if (!symbol)
        std::fprintf(stderr, "Quillory's module %s has no %s\n", qPrintable(module), function);
    return symbol;
}

} // namespace quillory
