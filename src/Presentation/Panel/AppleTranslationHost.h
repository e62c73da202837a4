#pragma once

#include "Support/Observation.h"
#include "Support/TaskSlot.h"
#include "Translation/OnDevice/AppleTranslationService.h"

namespace quillory {

/// Runs the requests that the on-device provider hands off, for as long as the panel that owns it is up. The
/// request that it is working on when it goes away is cancelled.
class AppleTranslationHost {
public:
    explicit AppleTranslationHost(AppleTranslationService& service);
    ~AppleTranslationHost();

private:
    void follow(const std::optional<AppleTranslationService::Pending>& request);
    Task<> translate(AppleTranslationService::Pending request, std::stop_token stop);

    AppleTranslationService& m_service;
    TaskSlot m_translation;
    Observation m_observation;
};

} // namespace quillory
