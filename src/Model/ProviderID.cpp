/*
 * Gives each provider its names for display; only Google has a longer one.
 */
#include "Model/ProviderID.h"

namespace quillory {

QString displayName(ProviderID provider)
{
    return provider == ProviderID::google ? "Google Translate" : shortDisplayName(provider);
}

QString shortDisplayName(ProviderID provider)
{
    // In the order of the enum, whose value is the index: claude is 3.
    constexpr std::array names{"Google", "DeepL", "OpenAI", "Claude", "Ollama", "Apple Translation"};
    return names.at(static_cast<std::size_t>(provider));
}

} // namespace quillory
