/*
 * Watches the service's pending request, translates it in a task and reports the result, or the
 * exception, back under the request's id.
 */
#include "Presentation/Panel/AppleTranslationHost.h"

namespace quillory {

AppleTranslationHost::AppleTranslationHost(AppleTranslationService& service)
    : m_service(service)
    , m_observation([this] { follow(m_service.pending()); })
{}

AppleTranslationHost::~AppleTranslationHost()
{
    // Ends first, or cancelling the request below could call follow() on a host that is being
    // destroyed.
    m_observation = {};
    if (const auto& request = m_service.pending())
        m_service.cancel(request->id);
}

void AppleTranslationHost::follow(const std::optional<AppleTranslationService::Pending>& request)
{
    if (request)
        m_translation.start(
            [this, request = *request](std::stop_token stop) { return translate(request, stop); });
    else
        m_translation.cancel();
}

Task<> AppleTranslationHost::translate(AppleTranslationService::Pending request, std::stop_token stop)
{
    const auto session = m_service.engine().makeSession(request.source, request.target);
    AppleTranslationService::Result result;
    try {
        result = co_await session->translate(request.text, stop);
    } catch (...) {
        result = std::current_exception();
    }
    // A cancelled translation leaves here, so it does not report a result for its request.
    throwIfCancelled(stop);
    m_service.finish(request.id, result);
}

} // namespace quillory
