#pragma once

#include "Support/NamedEnum.h"

namespace quillory {

/// The three ways of getting text, each with its shortcut.
enum class TranslationMode { input, selection, screenshot };

constexpr auto caseNames(TranslationMode)
{
    return std::array{"input", "selection", "screenshot"};
}

} // namespace quillory
