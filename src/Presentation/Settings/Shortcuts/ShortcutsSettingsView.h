#pragma once

#include "Presentation/Settings/SettingsPage.h"
#include "Presentation/Settings/Shortcuts/ShortcutRecordingCoordinator.h"

namespace quillory {

/// The three global shortcuts, and for reference the keys of the HUD.
class ShortcutsSettingsView : public SettingsPage {
public:
    ShortcutsSettingsView(SettingsStore& settings, const LanguageStore& language,
                          HotKeyManaging& hotKeyManager);

protected:
    bool event(QEvent* event) override;

private:
    QWidget* recorderRow(TranslationMode mode);
    QWidget* islandKeyRow(const QString& titleKey, const QString& glyphs);

    SettingsStore& m_settings;
    ShortcutRecordingCoordinator m_coordinator;
};

} // namespace quillory
