#pragma once

#include "Translation/TranslationRegistryProviding.h"

#include <map>
#include <mutex>
#include <optional>

namespace quillory {

/// The services that can be used right now. Safe on any thread; a request keeps the service that it looked
/// up, whatever happens here afterwards.
class TranslationServiceRegistry final : public TranslationRegistryProviding {
public:
    explicit TranslationServiceRegistry(
        const std::vector<std::shared_ptr<TranslationService>>& services = {});

    /// Replaces whatever is stored under the service's identifier, and under the alias.
    void registerService(const std::shared_ptr<TranslationService>& service,
                         const std::optional<QString>& aliasID = {});
    void unregister(const QString& id);

    using TranslationRegistryProviding::service;
    std::shared_ptr<TranslationService> service(const QString& id) const override;
    std::vector<std::shared_ptr<TranslationService>> registeredServices() const override;

private:
    mutable std::mutex m_lock;
    std::map<QString, std::shared_ptr<TranslationService>> m_services;
};

} // namespace quillory
