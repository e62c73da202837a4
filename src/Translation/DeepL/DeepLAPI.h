#pragma once

#include "Model/ProviderAPIKey.h"
#include "Platform/HTTPTransport.h"

#include <memory>

namespace quillory {

namespace DeepLAPI {

/// The key decides the host: one that ends in ":fx" belongs to the free tier.
HTTPRequest request(const ProviderAPIKey& key, const QString& path);
Task<QByteArray> send(HTTPRequest request, std::shared_ptr<HTTPTransport> transport, std::stop_token stop);

} // namespace DeepLAPI

} // namespace quillory
