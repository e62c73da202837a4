#pragma once

#include "Presentation/Settings/SettingsSection.h"
#include "Support/Observable.h"

namespace quillory {

/// Which page the settings window shows. It outlasts the window's closing.
struct SettingsNavigation {
    Observable<SettingsSection> selection{SettingsSection::general};

    /// Without a section the current one stays.
    void select(std::optional<SettingsSection> section)
    {
        if (section)
            selection = *section;
    }
};

} // namespace quillory
