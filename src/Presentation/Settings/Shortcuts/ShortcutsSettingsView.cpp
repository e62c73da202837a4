#include "Presentation/Settings/Shortcuts/ShortcutsSettingsView.h"

#include "Platform/PlatformWording.h"
#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsRow.h"
#include "Presentation/Settings/Shortcuts/ShortcutRecorderView.h"

#include <QEvent>

namespace quillory {

ShortcutsSettingsView::ShortcutsSettingsView(SettingsStore& settings, const LanguageStore& language,
                                             HotKeyManaging& hotKeyManager)
    : SettingsPage(language)
    , m_settings(settings)
    , m_coordinator(hotKeyManager, language)
{
    QList<QWidget*> recorders;
    for (const TranslationMode mode : allCases<TranslationMode>())
        recorders.append(recorderRow(mode));

    auto* islandKeys = new SettingsGroup(
        m_text("settings.shortcuts.group.island"),
        {islandKeyRow("hud.hint.copy", "⌘ C"), islandKeyRow("hud.hint.speak", "⌘ R"),
         islandKeyRow("settings.shortcuts.swap", "⌘ L"), islandKeyRow("settings.shortcuts.pin", "⌘ P"),
         islandKeyRow("hud.hint.close", "esc")});

    auto* reset = new SettingsLink(m_text("settings.shortcuts.reset"), [this] {
        m_coordinator.stopRecording();
        m_text.confirmReset(this, [this] { m_settings.resetHotKeys(); });
    });
    fillColumn(this, blockSpacing,
               {new SettingsGroup(m_text("settings.shortcuts.group.global"), recorders),
                new SettingsLabel(m_text("settings.shortcuts.option_note"), TextStyle::hint()), islandKeys,
                identified("settings.shortcuts.reset", reset)});
}

bool ShortcutsSettingsView::event(QEvent* event)
{
    // No key can reach a recording now, and the shortcuts would stay paused for good.
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)
        m_coordinator.stopRecording();
    return SettingsPage::event(event);
}

QWidget* ShortcutsSettingsView::recorderRow(TranslationMode mode)
{
    const QString key = shortcutTitleKey(mode);
    auto* recorder = new ShortcutRecorderView(mode, m_settings, m_text.language(), m_coordinator);
    const auto message = [this, mode] { return m_coordinator.errorMessage(mode); };
    auto* error = identified("settings.shortcuts.error." + rawValue(mode),
                             new SettingsLabel(message, TextStyle::note(Ink::red)));
    return column(0, {new SettingsRow(m_text(key), m_text(key + ".hint"), recorder),
                      shownWhile([message] { return !message().isEmpty(); }, padded(error, {0, 0, 0, 6}))});
}

QWidget* ShortcutsSettingsView::islandKeyRow(const QString& titleKey, const QString& glyphs)
{
    auto* keys = new SettingsLabel(PlatformWording::keys(glyphs), {.ink = Ink::secondary, .wraps = false});
    return new SettingsRow(m_text(titleKey), {}, padded(keys, {12, 6, 12, 6}));
}

} // namespace quillory
