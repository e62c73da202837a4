#pragma once

#include "Model/InstallationFault.h"
#include "Support/Task.h"

#include <QStringList>

namespace quillory {

/// Finds `function` in one of Quillory's own modules, lib/quillory/MODULE.so in the installation. A module
/// holds what only some runs need, so that the libraries behind it are loaded only then; once open, it stays.
/// Throws InstallationFault where the module can't be had, and writes the reason to standard error.
void* ownModuleSymbol(const QString& module, const char* function);

template <class Function>
Function* ownModuleFunction(const QString& module, const char* function)
{
    return reinterpret_cast<Function*>(ownModuleSymbol(module, function));
}

/// What would keep each of `modules` from being opened, as ownModuleSymbol() would throw it. It is found in
/// another process, so that neither they nor the libraries that they need are loaded into this one. Nothing
/// where all of them can be opened.
Task<QList<InstallationFault>> faultsOfOwnModules(QStringList modules, std::stop_token stop);

} // namespace quillory
