#pragma once

#include "Support/NamedEnum.h"

namespace quillory {

/// The pages of the settings window, in the order of its sidebar.
enum class SettingsSection { general, translation, shortcuts, exclusions, permissions, about };

constexpr auto caseNames(SettingsSection)
{
    return std::array{"general", "translation", "shortcuts", "exclusions", "permissions", "about"};
}

inline QString titleKey(SettingsSection section)
{
    return "settings.nav." + rawValue(section);
}

} // namespace quillory
