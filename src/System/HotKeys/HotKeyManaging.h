#pragma once

#include "Model/AppCommand.h"
#include "System/HotKeys/HotKeyStatus.h"

#include <functional>

namespace quillory {

/// The three global shortcuts. The state and the statuses can be observed.
class HotKeyManaging {
public:
    virtual ~HotKeyManaging() = default;

    std::function<void(AppCommand)> onCommand;
    std::function<void(TranslationMode)> onTrigger;

    virtual bool isRunning() const = 0;
    virtual bool isPaused() const = 0;

    virtual void start() = 0;
    virtual void shutdown() = 0;
    /// Lets go of every key, so that a shortcut can be recorded. The statuses stay.
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Evaluates the shortcuts again for the application that is frontmost now.
    virtual void refresh() = 0;

    virtual HotKeyStatus status(TranslationMode mode) const = 0;
    bool isRegistered(TranslationMode mode) const { return status(mode).is<HotKeyStatus::Registered>(); }
    bool isTemporarilyDisabledByExclusion(TranslationMode mode) const
    {
        return status(mode).is<HotKeyStatus::DisabledByExclusion>();
    }

    /// Why `mode` cannot have the combination; nothing if it can.
    virtual std::optional<HotKeyRegistrationError> validate(KeyCombo combo, TranslationMode mode) = 0;
    /// Throws the HotKeyRegistrationError of validate(), and then stores nothing.
    virtual void setBinding(std::optional<KeyCombo> combo, TranslationMode mode) = 0;
};

} // namespace quillory
