#pragma once

#include "Settings/Keychain/KeychainClient.h"

namespace quillory::SecretServiceModule {

/// The module that reaches the keyring through libsecret, which brings GIO and some megabytes with it.
constexpr auto name = "quillory-secret-service";

/// Its one entry, named `newClient`: a client that the caller owns. Its calls give up only when their `stop`
/// is requested, so that the caller keeps one time for a call and whatever came before it. No call of it
/// looks for an item over the bus first.
using NewClient = KeychainClient*();
constexpr auto newClient = "quilloryNewSecretServiceClient";

} // namespace quillory::SecretServiceModule
