#pragma once

#include "Model/ProviderID.h"
#include "Translation/TranslationService.h"

#include <memory>
#include <vector>

namespace quillory {

/// The lookups through which the pipeline sees the registry.
class TranslationRegistryProviding {
public:
    virtual ~TranslationRegistryProviding() = default;

    /// Null when nothing is registered under exactly `id`: falling back is the caller's business.
    virtual std::shared_ptr<TranslationService> service(const QString& id) const = 0;
    std::shared_ptr<TranslationService> service(ProviderID provider) const
    {
        return service(rawValue(provider));
    }
    /// One element per identifier, in no promised order.
    virtual std::vector<std::shared_ptr<TranslationService>> registeredServices() const = 0;
};

} // namespace quillory
