#pragma once

#include "Platform/HTTPTransport.h"
#include "Translation/ProviderKeyValidating.h"

#include <memory>

namespace quillory {

/// Tries a key by asking for its usage, which costs nothing.
class DeepLKeyValidator final : public ProviderKeyValidating {
public:
    explicit DeepLKeyValidator(std::shared_ptr<HTTPTransport> transport) : m_transport(std::move(transport))
    {}

    Task<> validate(ProviderAPIKey key, ProviderID provider, std::stop_token stop) override;

private:
    std::shared_ptr<HTTPTransport> m_transport;
};

} // namespace quillory
