#pragma once

#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Shortcuts/ShortcutRecordingCoordinator.h"

namespace quillory {

/// Shows a mode's shortcut. Pressing it starts or ends the recording of another.
class ShortcutRecorderView : public SettingsControl {
public:
    ShortcutRecorderView(TranslationMode mode, const SettingsStore& settings, const LanguageStore& language,
                         ShortcutRecordingCoordinator& coordinator);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillory
