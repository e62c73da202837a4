#pragma once

#include "Support/Task.h"

#include <QString>

namespace quillory {

struct PackageKitError {
    QString message;
};

/// Has PackageKit install a package from the system's trusted sources; the system asks the user for
/// authorisation. Throws PackageKitError. Cancelling ends the wait, but leaves a begun installation to
/// finish.
Task<> installPackage(QString name, std::stop_token stop);

} // namespace quillory
