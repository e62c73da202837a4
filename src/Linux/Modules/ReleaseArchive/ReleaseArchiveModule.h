#pragma once

#include "System/Updates/UpdateItem.h"

namespace quillory::ReleaseArchiveModule {

/// The module that checks and unpacks a release, with libsodium and libarchive. Only an update needs them.
constexpr auto name = "quillory-release-archive";

/// Its entries, named `verify` and `unpack`, do what ReleaseArchive's functions of the same names say, and
/// give the code of the UpdateError that they would throw, or 0.
using Verify = int(const QByteArray& archive, const UpdateItem& item, const QByteArray& publicKey);
constexpr auto verify = "quilloryVerifyRelease";
using Unpack = int(const QByteArray& archive, const QString& folder);
constexpr auto unpack = "quilloryUnpackRelease";

} // namespace quillory::ReleaseArchiveModule
