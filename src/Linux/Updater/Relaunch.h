#pragma once

#include <QString>

namespace quillory {

/// Has `executable` started once this process has ended, and so has let go of its bus name and shortcuts.
bool launchAfterExit(const QString& executable);

} // namespace quillory
