#include "Linux/Desktop/OwnModule.h"

#include "Linux/Desktop/OwnInstallation.h"

#include <QFile>
#include <cstdio>
#include <dlfcn.h>

namespace quillory {

void* ownModuleSymbol(const QString& module, const char* function)
{
    const QString path = OwnInstallation::module(module);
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
