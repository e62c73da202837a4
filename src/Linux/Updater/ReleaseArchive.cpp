/*
 * Forwards both operations to a module that is looked up at each call, and turns a fault in
 * loading it and a nonzero result alike into UpdateError.
 */
#include "Linux/Updater/ReleaseArchive.h"

#include "Linux/Desktop/OwnModule.h"
#include "Linux/Modules/ReleaseArchive/ReleaseArchiveModule.h"
#include "System/Updates/UpdateError.h"

namespace quillory {

namespace {

/// Without its module no update can be checked or unpacked.
template <class Function>
Function& entry(const char* function)
{
    try {
        return *ownModuleFunction<Function>(ReleaseArchiveModule::name, function);
    } catch (const InstallationFault& fault) {
        // Only a fault that names a library can tell the user which one is absent.
        if (fault.missingLibrary.isEmpty())
            throw UpdateError{UpdateError::installationIncomplete};
        throw UpdateError{UpdateError::libraryMissing, std::nullopt, fault.missingLibrary};
    }
}

// The module's functions answer with a number: zero is success, and anything else is taken
// unchanged as an UpdateError::Code.
void throwIfFailed(int code)
{
    if (code != 0)
        throw UpdateError{UpdateError::Code(code)};
}

} // namespace

void ReleaseArchive::verify(const QByteArray& archive, const UpdateItem& item, const QByteArray& publicKey)
{
    throwIfFailed(
        entry<ReleaseArchiveModule::Verify>(ReleaseArchiveModule::verify)(archive, item, publicKey));
}

void ReleaseArchive::unpack(const QByteArray& archive, const QString& folder)
{
    throwIfFailed(entry<ReleaseArchiveModule::Unpack>(ReleaseArchiveModule::unpack)(archive, folder));
}

} // namespace quillory
