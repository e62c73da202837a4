#pragma once

#include "Translation/OnDevice/OnDeviceEngine.h"

namespace quillory {

/// On-device translation by the `apertium` command. A pack is one of its Debian packages.
class ApertiumEngine final : public OnDeviceEngine {
public:
    static bool isInstalled();

    Task<Status> status(LanguageCode source, LanguageCode target, std::stop_token stop) override;
    std::unique_ptr<TranslationSession> makeSession(const LanguageCode& source,
                                                    const LanguageCode& target) override;
};

} // namespace quillory
