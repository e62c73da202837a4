#pragma once

#include "Presentation/Settings/Controls/SettingsStacks.h"
#include "Presentation/Settings/SettingsTexts.h"

namespace quillory {

/// What stands under a section's title. It is built when the section is selected and dropped when another is.
class SettingsPage : public QWidget {
protected:
    static constexpr int blockSpacing = 26;

    explicit SettingsPage(const LanguageStore& language) : m_text(language) {}

    const SettingsTexts m_text;
};

} // namespace quillory
