#pragma once

#include "System/Updates/UpdateItem.h"

namespace quillory {

/// The release with the highest build number in a feed, if it lists any. Throws UpdateError for a malformed
/// feed:
///
///     {"releases": [{"version": "1.2.0", "build": 7, "url": "https://…", "length": 9, "signature": "…"}]}
///
/// A release with "informationOnly": true needs only its version and build.
std::optional<UpdateItem> newestRelease(const QByteArray& feed);

} // namespace quillory
