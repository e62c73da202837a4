#include "Presentation/Settings/Shortcuts/ShortcutRecorderView.h"

#include "Platform/PlatformWording.h"
#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Theme/Fonts.h"
#include "Support/Observation.h"
#include "System/HotKeys/KeyCodeNames.h"

namespace quillory {

namespace {

constexpr int cornerRadius = 7;

} // namespace

ShortcutRecorderView::ShortcutRecorderView(TranslationMode mode, const SettingsStore& settings,
                                           const LanguageStore& language,
                                           ShortcutRecordingCoordinator& coordinator)
    : SettingsControl(QAccessible::Button, [mode, &coordinator] {
        if (coordinator.isRecording(mode))
            coordinator.stopRecording();
        else
            coordinator.startRecording(mode);
    })
{
    setObjectName("settings.shortcuts.recorder." + rawValue(mode));
    setFocusShape(cornerRadius);
    observe(this, [this, mode, &settings, &language, &coordinator] {
        const QString prompt = language.string("settings.shortcuts.recording");
        const std::optional<KeyCombo> combo = settings.hotKeys()[mode];
        setOn(coordinator.isRecording(mode));
        setFont(systemFont(13, isOn() ? QFont::Medium : QFont::Normal));
        setAccessibleName(language.string(shortcutTitleKey(mode)));
        setAccessibleDescription(isOn() ? language.string("hud.hint.cancel") : prompt);
        if (isOn())
            setValue(prompt);
        else if (combo)
            setValue(PlatformWording::keys(formattedDisplayString(*combo)));
        else
            setValue(language.string("settings.shortcuts.unassigned"));
    });
}

QSize ShortcutRecorderView::sizeHint() const
{
    return lineSize(font(), value()) + 2 * QSize(12, 6);
}

void ShortcutRecorderView::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    const QColor accent = painter.color(Ink::accent);
    painter.fillRounded(rect(), cornerRadius,
                        isOn() ? withOpacity(accent, 0.12) : painter.color(Ink::control));
    if (isOn())
        painter.strokeRounded(rect(), cornerRadius, withOpacity(accent, 0.3));
    painter.drawLine(rect(), value(), isOn() ? accent : painter.color(Ink::secondary), Qt::AlignHCenter);
}

} // namespace quillory
