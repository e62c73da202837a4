#include "Presentation/Settings/Shortcuts/ShortcutRecordingCoordinator.h"

#include "System/HotKeys/KeyCodeNames.h"

#include <QCoreApplication>

namespace quillory {

QString shortcutTitleKey(TranslationMode mode)
{
    return "settings.shortcuts." + (mode == TranslationMode::screenshot ? "area" : rawValue(mode));
}

ShortcutRecordingCoordinator::ShortcutRecordingCoordinator(HotKeyManaging& hotKeyManager,
                                                           const LanguageStore& language)
    : m_hotKeyManager(hotKeyManager)
    , m_language(language)
{}

ShortcutRecordingCoordinator::~ShortcutRecordingCoordinator()
{
    stopRecording();
}

QString ShortcutRecordingCoordinator::errorMessage(TranslationMode mode) const
{
    const auto error = m_errors().constFind(mode);
    if (error == m_errors().constEnd())
        return {};
    if (const auto* duplicate = error->as<HotKeyRegistrationError::DuplicateCombination>())
        return m_language.string("settings.shortcuts.conflict",
                                 m_language.string(shortcutTitleKey(duplicate->mode)));
    return m_language.string("settings.shortcuts.unavailable");
}

void ShortcutRecordingCoordinator::startRecording(TranslationMode mode)
{
    if (isRecording(mode))
        return;
    stopRecording();
    m_activeRecordingMode = mode;
    m_errors.update([mode](auto& errors) { errors.remove(mode); });
    m_hotKeyManager.pause();
    QCoreApplication::instance()->installEventFilter(this);
}

void ShortcutRecordingCoordinator::stopRecording()
{
    if (!m_activeRecordingMode())
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    m_activeRecordingMode = std::nullopt;
    m_hotKeyManager.resume();
}

bool ShortcutRecordingCoordinator::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    handleKeyDown(*static_cast<QKeyEvent*>(event), *m_activeRecordingMode());
    return true;
}

void ShortcutRecordingCoordinator::handleKeyDown(const QKeyEvent& event, TranslationMode mode)
{
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        bind(std::nullopt, mode);
    } else if (event.key() != Qt::Key_Escape) {
        const std::optional<KeyCombo> combo = keyComboOf(event.nativeScanCode(), event.modifiers());
        if (!combo || combo->modifiers.isEmpty())
            return;
        bind(combo, mode);
    }
    stopRecording();
}

void ShortcutRecordingCoordinator::bind(std::optional<KeyCombo> combo, TranslationMode mode)
{
    try {
        if (const auto refusal = combo ? m_hotKeyManager.validate(*combo, mode) : std::nullopt)
            throw *refusal;
        m_hotKeyManager.setBinding(combo, mode);
    } catch (const HotKeyRegistrationError& error) {
        if (combo)
            m_errors.update([&](auto& errors) { errors.insert(mode, error); });
    }
}

} // namespace quillory
