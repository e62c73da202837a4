#pragma once

#include "Settings/Keychain/KeychainClient.h"

namespace quillory {

/// Finds out over the bus, without libsecret, that the keyring holds no item for a query. libsecret and GIO
/// cost a resident program some megabytes once loaded, and most users keep no key at all. The status of an
/// item that is known to be absent, as libsecret would give it; nothing where an item may be there or the
/// answer says no more, so that libsecret reads it and gives the reason. It gives up, as `notAvailable`,
/// when `stop` is requested.
std::optional<KeychainStatus> absenceOfItem(const KeychainQuery& query, const std::stop_token& stop);

} // namespace quillory
