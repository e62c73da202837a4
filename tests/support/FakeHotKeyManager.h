/*
 * Logs the calls that would change hot keys and keeps just enough state to answer for them.
 * Running and paused are independent flags, so pausing works without a start. A test sets the
 * refusal and the statuses, and may point the manager at the bindings that it should write to.
 */
#pragma once

#include "Model/HotKeyBindings.h"
#include "Support/Observable.h"
#include "System/HotKeys/HotKeyManaging.h"

#include <QStringList>
#include <map>

namespace quillory {

class FakeHotKeyManager : public HotKeyManaging {
public:
    /// "start", "shutdown", "pause", "resume", "refresh" and "setBinding", in order.
    QStringList calls;
    /// What validate() answers and setBinding() throws.
    std::optional<HotKeyRegistrationError> refusal;
    /// Where setBinding() stores, usually `&settings.hotKeys`.
    Observable<HotKeyBindings>* bindings = nullptr;
    // Mutable because status() is const, yet looking up a mode for the first time adds a default
    // entry.
    mutable std::map<TranslationMode, Observable<HotKeyStatus>> statuses;

    bool isRunning() const override { return m_isRunning; }
    bool isPaused() const override { return m_isPaused; }

    void start() override { note("start", m_isRunning, true); }
    void shutdown() override { note("shutdown", m_isRunning, false); }
    void pause() override { note("pause", m_isPaused, true); }
    void resume() override { note("resume", m_isPaused, false); }
    void refresh() override { calls << "refresh"; }

    HotKeyStatus status(TranslationMode mode) const override { return statuses[mode](); }
    std::optional<HotKeyRegistrationError> validate(KeyCombo, TranslationMode) override { return refusal; }

    void setBinding(std::optional<KeyCombo> combo, TranslationMode mode) override
    {
        // Removing a binding succeeds even when a refusal is set. A refused call throws before it
        // is logged, so it does not show in the calls and changes no binding.
        if (combo && refusal)
            throw HotKeyRegistrationError(*refusal);
        calls << "setBinding";
        // Without a target the call is only logged.
        if (bindings)
            bindings->update([&](HotKeyBindings& stored) { stored[mode] = combo; });
    }

private:
    void note(const char* call, bool& flag, bool value)
    {
        calls << call;
        flag = value;
    }

    bool m_isRunning = false;
    bool m_isPaused = false;
};

} // namespace quillory
