#pragma once

#include "Support/NamedEnum.h"

namespace quillory {

/// The raw value is the identifier of the provider's service. PlatformCapabilities tells which of the
/// providers this system offers.
enum class ProviderID { google, deepl, openai, claude, ollama, apple };

constexpr auto caseNames(ProviderID)
{
    return std::array{"google", "deepl", "openai", "claude", "ollama", "apple"};
}

constexpr bool needsAPIKey(ProviderID provider)
{
    return provider == ProviderID::deepl || provider == ProviderID::openai || provider == ProviderID::claude;
}

QString displayName(ProviderID provider);
QString shortDisplayName(ProviderID provider);

} // namespace quillory
