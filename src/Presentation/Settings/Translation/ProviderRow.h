#pragma once

#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/SettingsTexts.h"

namespace quillory {

/// One provider to choose: a mark that is filled while it is the selected one, its name and what it is.
class ProviderRow : public SettingsControl {
public:
    ProviderRow(ProviderID provider, bool isConfigured, const SettingsStore& settings, SettingsTexts text,
                Action action);

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace quillory
