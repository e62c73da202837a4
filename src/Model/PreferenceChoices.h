#pragma once

#include "Support/NamedEnum.h"

namespace quillory {

/// Which shortcuts an excluded application disables.
enum class ExclusionScope { allShortcuts, selectionOnly };

constexpr auto caseNames(ExclusionScope)
{
    return std::array{"allShortcuts", "selectionOnly"};
}

/// The display on which the HUD is shown.
enum class HUDScreenPlacement { withCursor, mainScreen };

constexpr auto caseNames(HUDScreenPlacement)
{
    return std::array{"withCursor", "mainScreen"};
}

enum class MenuBarClickAction { showMenu, openInput };

constexpr auto caseNames(MenuBarClickAction)
{
    return std::array{"showMenu", "openInput"};
}

/// The interface-language setting.
enum class UILanguage { system, russian, english };

constexpr auto caseNames(UILanguage)
{
    return std::array{"system", "ru", "en"};
}

} // namespace quillory
