#pragma once

#include <QString>

namespace quillory {

/// Why a part of the program can't be loaded. Nothing that it would reach, such as the keyring, is at fault,
/// and no retry mends it.
struct InstallationFault {
    /// The library of the system's that the part needs and can't have, as the loader names it: missing,
    /// damaged, or without a symbol that the part takes from it. Empty where the part's own file is missing,
    /// damaged or wants a symbol of ours, which installing the program again mends.
    QString missingLibrary;

    bool operator==(const InstallationFault&) const = default;
};

} // namespace quillory
