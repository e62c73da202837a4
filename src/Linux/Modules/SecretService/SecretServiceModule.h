#pragma once

#include "Settings/Keychain/KeychainClient.h"

namespace quillory::SecretServiceModule {

/// The module that reaches the keyring through libsecret, which brings GIO and some megabytes with it.
constexpr auto name = "quillory-secret-service";

/// Its one entry, named `newClient`: a client that gives up a call after `timeout` milliseconds. The caller
/// owns it. No call of it looks for an item over the bus first.
using NewClient = KeychainClient*(qint64 timeout);
constexpr auto newClient = "quilloryNewSecretServiceClient";

} // namespace quillory::SecretServiceModule
