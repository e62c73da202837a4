#include "Linux/Desktop/OwnModule.h"

#include "Linux/Desktop/OwnInstallation.h"

#include <QFile>
#include <cstdio>
#include <dlfcn.h>

namespace quillory {

void* ownModuleSymbol(const QString& module, const char* function)
{
    // A module of another build would not fit this one, but an update replaces the installation only as the
    // program quits.
    const QString path = OwnInstallation::module(module);
    void* const handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Quillory's installation is incomplete: %s\n", dlerror());
        return nullptr;
    }
    void* const symbol = dlsym(handle, function);
    if (!symbol)
        std::fprintf(stderr, "Quillory's installation is incomplete: %s has no %s\n", qPrintable(path),
                     function);
    return symbol;
}

} // namespace quillory
