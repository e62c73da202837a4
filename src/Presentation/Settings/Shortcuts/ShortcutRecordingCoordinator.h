#pragma once

#include "Settings/Localization/LanguageStore.h"
#include "Support/Observable.h"
#include "System/HotKeys/HotKeyManaging.h"

#include <QKeyEvent>
#include <QMap>
#include <QObject>

namespace quillory {

/// The key of the title of a mode's shortcut.
QString shortcutTitleKey(TranslationMode mode);

/// Records one mode's shortcut at a time. Meanwhile the hot keys are paused, so that the combination arrives
/// as an ordinary key press, and every key press of the program comes here.
class ShortcutRecordingCoordinator : public QObject {
public:
    ShortcutRecordingCoordinator(HotKeyManaging& hotKeyManager, const LanguageStore& language);
    ~ShortcutRecordingCoordinator() override;

    /// Observable.
    bool isRecording(TranslationMode mode) const { return m_activeRecordingMode() == mode; }
    /// Why the mode's last recording was refused; else empty. Observable.
    QString errorMessage(TranslationMode mode) const;

    void startRecording(TranslationMode mode);
    void stopRecording();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleKeyDown(const QKeyEvent& event, TranslationMode mode);
    void bind(std::optional<KeyCombo> combo, TranslationMode mode);

    HotKeyManaging& m_hotKeyManager;
    const LanguageStore& m_language;
    Observable<std::optional<TranslationMode>> m_activeRecordingMode;
    /// Not their texts, which would stay behind when the interface language changes.
    Observable<QMap<TranslationMode, HotKeyRegistrationError>> m_errors;
};

} // namespace quillory
