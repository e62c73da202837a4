/*
 * Maps identifiers to shared services, with one mutex held during every access after construction.
 * Lookups hand out shared pointers, so replacing or removing an entry does not destroy a service
 * still in use.
 */
#include "Translation/TranslationServiceRegistry.h"

namespace quillory {

TranslationServiceRegistry::TranslationServiceRegistry(
    const std::vector<std::shared_ptr<TranslationService>>& services)
{
    // No other thread can know the object yet, so no lock is needed. Of two services with one
    // identifier, the later stays.
    for (const auto& service : services)
        m_services[service->id()] = service;
}

void TranslationServiceRegistry::registerService(const std::shared_ptr<TranslationService>& service,
                                                 const std::optional<QString>& aliasID)
{
    const std::scoped_lock lock(m_lock);
    m_services[service->id()] = service;
    // The alias is an entry of its own: unregister() with the service's identifier leaves it in
    // place, and registeredServices() lists the service twice.
    if (aliasID)
        m_services[*aliasID] = service;
}

void TranslationServiceRegistry::unregister(const QString& id)
{
    const std::scoped_lock lock(m_lock);
    m_services.erase(id);
}

std::shared_ptr<TranslationService> TranslationServiceRegistry::service(const QString& id) const
{
    const std::scoped_lock lock(m_lock);
    const auto entry = m_services.find(id);
    return entry == m_services.end() ? nullptr : entry->second;
}

std::vector<std::shared_ptr<TranslationService>> TranslationServiceRegistry::registeredServices() const
{
    const std::scoped_lock lock(m_lock);
    std::vector<std::shared_ptr<TranslationService>> services;
    services.reserve(m_services.size());
    for (const auto& [id, service] : m_services)
        services.push_back(service);
    return services;
}

} // namespace quillory
