#pragma once

#include "Platform/URLError.h"

#include <QString>
#include <optional>

namespace quillory {

/// Why an update cycle ended without an update.
struct UpdateError {
    enum Code {
        missingPublicKey = 100,
        noUpdate = 1001,
        feedUnavailable = 1100,
        downloadFailed = 2001,
        /// The length or the signature is wrong.
        notAuthentic = 3100,
        /// Signed, but not the release that the feed names, or not one that can be unpacked safely.
        invalidArchive = 3101,
        cancelled = 4007,
        folderNotWritable = 4100,
        folderShared = 4101,
        installationFailed = 4102,
        /// Some of the running program's own files are missing, and an update can't be checked without them.
        installationIncomplete = 4103,
        /// The system lacks a library that checking an update needs.
        libraryMissing = 4104,
    };

    Code code;
    /// What a failed download came down to.
    std::optional<URLError> underlying;
    /// As the loader names it, for `libraryMissing`.
    QString missingLibrary;

    bool operator==(const UpdateError&) const = default;
};

} // namespace quillory
