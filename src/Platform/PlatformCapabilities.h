#pragma once

#include "Model/ProviderID.h"

#include <QList>

namespace quillory {

/// What this system can do; the composition root finds out once.
struct PlatformCapabilities {
    enum class OnDeviceTranslation {
        none,
        /// Requests are handed to a host inside the HUD.
        hosted,
        direct,
    };

    OnDeviceTranslation onDeviceTranslation = OnDeviceTranslation::none;

    bool supports(ProviderID provider) const
    {
        return provider != ProviderID::apple || onDeviceTranslation != OnDeviceTranslation::none;
    }

    QList<ProviderID> supportedProviders() const
    {
        QList<ProviderID> providers;
        for (const ProviderID provider : allCases<ProviderID>()) {
            if (supports(provider))
                providers.append(provider);
        }
        return providers;
    }
};

} // namespace quillory
