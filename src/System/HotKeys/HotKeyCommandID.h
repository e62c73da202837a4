#pragma once

#include "Model/TranslationMode.h"

namespace quillory {

/// What a hot key stands for in the bridge.
enum class HotKeyCommandID : quint32 { input = 1, selection = 2, screenshot = 3 };

constexpr TranslationMode modeOf(HotKeyCommandID command)
{
    return static_cast<TranslationMode>(static_cast<int>(command) - 1);
}

constexpr HotKeyCommandID commandIDOf(TranslationMode mode)
{
    return static_cast<HotKeyCommandID>(static_cast<int>(mode) + 1);
}

} // namespace quillory
