/*
 * Turns each kind of registration error into a sentence for the user and into a number for the
 * diagnostics log.
 */
#include "System/HotKeys/HotKeyRegistrationError.h"

namespace quillory {

QString HotKeyRegistrationError::errorDescription() const
{
    return match(
        [](DuplicateCombination) { return QString("This shortcut is already assigned to another action."); },
        [](SystemConflict) { return QString("This shortcut is in use by another application or macOS."); },
        [](CarbonError error) {
            return QString("Failed to register keyboard shortcut (error %1).").arg(error.status);
        },
        [](InstallationFailed error) {
            return QString("Failed to install keyboard event handler (error %1).").arg(error.status);
        });
}

std::optional<qint32> HotKeyRegistrationError::diagnosticStatus() const
{
    // The generic lambda takes every case but the duplicate, so a new case needs a status member
    // or a lambda of its own to compile.
    return match([](DuplicateCombination) { return std::optional<qint32>(); },
                 [](auto error) { return std::optional(error.status); });
}

} // namespace quillory
