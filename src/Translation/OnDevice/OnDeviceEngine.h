#pragma once

#include "Translation/OnDevice/LanguageAvailability.h"
#include "Translation/OnDevice/TranslationSession.h"

#include <memory>

namespace quillory {

/// The translator on this machine.
class OnDeviceEngine : public LanguageAvailability {
public:
    /// Cheap, and possible for any direction: only its operations fail. Keep it while one of them runs.
    virtual std::unique_ptr<TranslationSession> makeSession(const LanguageCode& source,
                                                            const LanguageCode& target) = 0;
};

} // namespace quillory
