#pragma once

#include "Model/InstallationFault.h"
#include "Support/Task.h"

#include <QList>
#include <functional>

namespace quillory {

/// Finds what keeps parts of the program from working: its own files that are missing, and the libraries of
/// the system's that it can't load. Nothing where it finds nothing.
using InstallationCheck = std::function<Task<QList<InstallationFault>>(std::stop_token)>;

} // namespace quillory
