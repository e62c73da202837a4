#pragma once

#include "System/Updates/UpdateItem.h"

namespace quillory {

/// A downloaded release. Both operations block, and throw UpdateError.
namespace ReleaseArchive {

/// Passes only the length and signature that `item` states.
void verify(const QByteArray& archive, const UpdateItem& item, const QByteArray& publicKey);

/// Writes the files through to the disk, under `folder`. An entry that is neither a plain file nor a folder
/// is refused, so no link can lead a later one elsewhere; so is a path that starts at the root or climbs.
void unpack(const QByteArray& archive, const QString& folder);

} // namespace ReleaseArchive

} // namespace quillory
