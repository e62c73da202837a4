/*
 * Declares the manager that combines settings, frontmost application and pause state into one
 * status per mode. Its state sits in observables, which the getters read by calling them, and
 * evaluate() is the usual writer of the statuses. The settings, the bridge, the monitor, the
 * secure input status and the clock are held by reference and must outlive the manager, whose
 * destructor still calls the bridge and the monitor.
 */
#pragma once

#include "Platform/SecureInputStatus.h"
#include "Settings/SettingsStore.h"
#include "Support/Observation.h"
#include "Support/TaskSlot.h"
#include "System/HotKeys/ActiveApplicationMonitoring.h"
#include "System/HotKeys/CarbonHotKeyBridging.h"
#include "System/HotKeys/HotKeyManaging.h"

#include <array>

namespace quillory {

/// Keeps the shortcuts of the settings in force, except while an excluded application is frontmost, and
/// turns their presses into commands. Each step goes into the diagnostics log.
class HotKeyManager final : public HotKeyManaging {
public:
    /// While running, the state is recorded every `healthInterval`. Secure input is only recorded.
    HotKeyManager(SettingsStore& settings, CarbonHotKeyBridging& bridge, ActiveApplicationMonitoring& monitor,
                  std::optional<Duration> healthInterval, const SecureInputStatus& secureInput, Clock& clock);
    ~HotKeyManager() override;

    bool isRunning() const override { return m_isRunning(); }
    bool isPaused() const override { return m_isPaused(); }
    /// The application that was last taken as frontmost.
    std::optional<QString> activeApplicationBundleID() const
    {
        const auto& application = m_activeApplication();
        return application ? std::optional(application->bundleID) : std::nullopt;
    }

    void start() override;
    void shutdown() override;
    void pause() override;
    void resume() override;
    void refresh() override;

    // The mode's number is the index, so the modes must count up from 0; at() throws for a number
    // outside the array.
    HotKeyStatus status(TranslationMode mode) const override { return m_statuses.at(std::size_t(mode))(); }
    std::optional<HotKeyRegistrationError> validate(KeyCombo combo, TranslationMode mode) override;
    void setBinding(std::optional<KeyCombo> combo, TranslationMode mode) override;

private:
    using Action = DiagnosticEvent::HotKeyAction;

    void handleApplicationActivated(const std::optional<ActiveApplication>& application);
    void handlePress(TranslationMode mode);
    void observeSettings();
    Task<> beat(Duration interval, std::stop_token stop);
    void releaseSystem();

    void evaluate();
    HotKeyStatus putInForce(TranslationMode mode);
    void setStatus(TranslationMode mode, const HotKeyStatus& status)
    {
        m_statuses.at(std::size_t(mode)) = status;
    }
    bool isActiveApplicationExcluded() const;
    std::optional<HotKeyRegistrationError> duplicateOf(KeyCombo combo, TranslationMode mode) const;

    // Takes its snapshot when called, so a change has to be made before it is recorded.
    void record(Action action, std::optional<TranslationMode> mode = {}, std::optional<qint32> status = {});
    HotKeySnapshot snapshot() const;

    SettingsStore& m_settings;
    CarbonHotKeyBridging& m_bridge;
    ActiveApplicationMonitoring& m_monitor;
    std::optional<Duration> m_healthInterval;
    const SecureInputStatus& m_secureInput;
    Clock& m_clock;

    Observable<bool> m_isRunning;
    Observable<bool> m_isPaused;
    // Set at the start, on a refresh and on each activation, even while paused. Exclusions are
    // judged by this value and not by asking the monitor.
    Observable<std::optional<ActiveApplication>> m_activeApplication;
    std::array<Observable<HotKeyStatus>, allCases<TranslationMode>().size()> m_statuses;
    // Holds a value from a successful start until shutdown. Members are destroyed in reverse
    // order, so this and the task slots go before the observables that their callbacks use.
    std::optional<Observation> m_settingsObservation;
    TaskSlot m_settingsRefresh;
    TaskSlot m_healthTask;
};

} // namespace quillory
