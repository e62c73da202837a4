/*
 * Decides for each mode whether its shortcut may be registered with the bridge, and passes presses
 * on as commands. A start, a refresh, a resume, an activated application and a changed setting all
 * lead to evaluate(), which asks putInForce() for an outcome and stores it as the mode's status.
 * Presses come back through handlePress(), which goes by those statuses and does not ask the
 * bridge. The running and paused flags guard both paths.
 */
#include "System/HotKeys/HotKeyManager.h"

#include <algorithm>
#include <tuple>

namespace quillory {

namespace {

// Keeps only the kind of status, so the combination and the bundle identifier do not get into the
// snapshot.
DiagnosticEvent::Registration registrationOf(const HotKeyStatus& status)
{
    using enum DiagnosticEvent::Registration;
    return status.match([](HotKeyStatus::Unassigned) { return unassigned; },
                        [](HotKeyStatus::Registered) { return registered; },
                        [](const HotKeyStatus::DisabledByExclusion&) { return excluded; },
                        [](const HotKeyStatus::Failed&) { return failed; });
}

} // namespace

HotKeyManager::HotKeyManager(SettingsStore& settings, CarbonHotKeyBridging& bridge,
                             ActiveApplicationMonitoring& monitor, std::optional<Duration> healthInterval,
                             const SecureInputStatus& secureInput, Clock& clock)
    : m_settings(settings)
    , m_bridge(bridge)
    , m_monitor(monitor)
    , m_healthInterval(healthInterval)
    , m_secureInput(secureInput)
    , m_clock(clock)
{}

HotKeyManager::~HotKeyManager()
{
    // The bridge and the monitor may outlive this object and hold callbacks that capture it, so
    // they must drop them here.
    releaseSystem();
}

void HotKeyManager::start()
{
    if (isRunning())
        return;
    m_isRunning = true;
    // An empty optional compares less than any value, so no interval, like one of zero or less,
    // means no heartbeat.
    if (m_healthInterval > 0ms)
        m_healthTask.start([this](std::stop_token stop) { return beat(*m_healthInterval, stop); });

    try {
        m_bridge.installHandler([this](HotKeyCommandID command) { handlePress(modeOf(command)); });
    } catch (const HotKeyRegistrationError& error) {
        // Without the handler no press can arrive, so every mode is marked as failed, with an
        // empty combination because the cause lies in none of them.
        for (const TranslationMode mode : allCases<TranslationMode>())
            setStatus(mode,
                      HotKeyStatus::Failed{KeyCombo{}, HotKeyRegistrationError::InstallationFailed{-1}});
        record(Action::handlerFailed, std::nullopt, error.diagnosticStatus());
        return;
    }

    // Must be known before evaluate(): without an application no exclusion applies, and shortcuts
    // would be registered over an excluded one.
    m_activeApplication = m_monitor.frontmostApplication();
    m_monitor.startMonitoring([this](const auto& application) { handleApplicationActivated(application); });
    observeSettings();
    evaluate();
    record(Action::started);
}

void HotKeyManager::shutdown()
{
    // Whatever could cause another evaluation is stopped or barred before the keys are let go. The
    // log entry comes last, so that its snapshot shows the released state.
    m_healthTask.cancel();
    m_isRunning = false;
    m_settingsObservation.reset();
    m_settingsRefresh.cancel();
    releaseSystem();
    for (const TranslationMode mode : allCases<TranslationMode>())
        setStatus(mode, HotKeyStatus::Unassigned{});
    record(Action::stopped);
}

void HotKeyManager::pause()
{
    if (!isRunning() || isPaused())
        return;
    m_isPaused = true;
    m_bridge.unregisterAll();
    record(Action::paused);
}

void HotKeyManager::resume()
{
    if (!isRunning() || !isPaused())
        return;
    m_isPaused = false;
    // The monitor need not be asked: handleApplicationActivated() goes on storing the application
    // during a pause, while evaluate() does nothing.
    evaluate();
    record(Action::resumed);
}

void HotKeyManager::refresh()
{
    if (!isRunning())
        return;
    m_activeApplication = m_monitor.frontmostApplication();
    evaluate();
    record(Action::refreshed);
}

std::optional<HotKeyRegistrationError> HotKeyManager::validate(KeyCombo combo, TranslationMode mode)
{
    // The settings come first, because the bridge does not hold a shortcut that an exclusion has
    // switched off.
    if (const auto duplicate = duplicateOf(combo, mode))
        return duplicate;
    return m_bridge.testCanRegister(combo, commandIDOf(mode));
}

void HotKeyManager::setBinding(std::optional<KeyCombo> combo, TranslationMode mode)
{
    if (const auto error = combo ? validate(*combo, mode) : std::nullopt)
        throw HotKeyRegistrationError(*error);
    m_settings.hotKeys.update([&](HotKeyBindings& bindings) { bindings[mode] = combo; });
    // The observer refreshes only on a later turn. This call makes the status current on return,
    // if the manager is running and not paused.
    refresh();
}

void HotKeyManager::handleApplicationActivated(const std::optional<ActiveApplication>& application)
{
    if (!isRunning())
        return;
    m_activeApplication = application;
    evaluate();
    record(Action::applicationActivated);
}

void HotKeyManager::handlePress(TranslationMode mode)
{
    // Logged before the checks, so a press that is dropped leaves two entries: its arrival and the
    // reason.
    record(Action::received, mode);
    if (!isRunning())
        return record(Action::ignoredNotRunning, mode);
    if (isPaused())
        return record(Action::ignoredPaused, mode);
    if (!isRegistered(mode))
        return record(Action::ignoredUnregistered, mode);

    record(Action::dispatched, mode);
    if (onTrigger)
        onTrigger(mode);
    if (onCommand)
        onCommand(AppCommand::Translate{mode});
}

void HotKeyManager::observeSettings()
{
    // Reads all three settings, since each of them can alter the outcome of putInForce(). The
    // values are not passed on; refresh() leads to a new reading.
    const auto read = [this] {
        return std::tuple(m_settings.hotKeys(), m_settings.exclusions(), m_settings.exclusionScope());
    };
    // On a later turn, so that a reset, which assigns all three, is evaluated once and as a whole.
    const auto refreshLater = [this](const auto&) {
        m_settingsRefresh.start([this](std::stop_token) -> Task<> { co_return refresh(); });
    };
    m_settingsObservation.emplace(onChange(read, refreshLater));
}

Task<> HotKeyManager::beat(Duration interval, std::stop_token stop)
{
    while (true) {
        // The first entry comes after one full interval. The loop has no end of its own, so
        // cancelling takes effect at this wait.
        co_await m_clock.sleep(interval, stop);
        record(Action::heartbeat);
    }
}

void HotKeyManager::releaseSystem()
{
    m_monitor.stopMonitoring();
    m_bridge.unregisterAll();
    m_bridge.removeHandler();
}

void HotKeyManager::evaluate()
{
    if (!isRunning() || isPaused())
        return;
    for (const TranslationMode mode : allCases<TranslationMode>()) {
        // Any outcome but Registered gives the key back, as it may be held from an earlier
        // evaluation. If only the selection is in scope, an excluded application coming to the
        // front frees command 2, while command 1 stays registered.
        const HotKeyStatus outcome = putInForce(mode);
        if (!outcome.is<HotKeyStatus::Registered>())
            m_bridge.unregister(commandIDOf(mode));
        setStatus(mode, outcome);

        const auto* failure = outcome.as<HotKeyStatus::Failed>();
        if (failure && !failure->error.is<HotKeyRegistrationError::DuplicateCombination>())
            record(Action::registrationFailed, mode, failure->error.diagnosticStatus());
    }
}

HotKeyStatus HotKeyManager::putInForce(TranslationMode mode)
{
    const std::optional<KeyCombo> combo = m_settings.hotKeys()[mode];
    if (!combo)
        return HotKeyStatus::Unassigned{};

    // The selection shortcut is subject to exclusions in every scope, the other modes only under
    // allShortcuts.
    const bool isInScope =
        m_settings.exclusionScope() == ExclusionScope::allShortcuts || mode == TranslationMode::selection;
    if (isInScope && isActiveApplicationExcluded())
        return HotKeyStatus::DisabledByExclusion{*combo, m_activeApplication()->bundleID};
    // Two modes with the same combination find each other, so both fail, whichever is evaluated
    // first.
    if (const auto duplicate = duplicateOf(*combo, mode))
        return HotKeyStatus::Failed{*combo, *duplicate};

    try {
        m_bridge.registerHotKey(*combo, commandIDOf(mode));
        return HotKeyStatus::Registered{*combo};
    } catch (const HotKeyRegistrationError& error) {
        return HotKeyStatus::Failed{*combo, error};
    }
}

bool HotKeyManager::isActiveApplicationExcluded() const
{
    const std::optional<ActiveApplication>& application = m_activeApplication();
    return application && std::ranges::any_of(m_settings.exclusions(), [&](const ExcludedApp& excluded) {
               return excluded.covers(application->bundleID, application->isTerminal);
           });
}

std::optional<HotKeyRegistrationError> HotKeyManager::duplicateOf(KeyCombo combo, TranslationMode mode) const
{
    for (const TranslationMode other : allCases<TranslationMode>()) {
        if (other != mode && m_settings.hotKeys()[other] == combo)
            return HotKeyRegistrationError::DuplicateCombination{other};
    }
    return std::nullopt;
}

void HotKeyManager::record(Action action, std::optional<TranslationMode> mode, std::optional<qint32> status)
{
    DiagnosticStore& diagnostics = m_settings.diagnostics();
    // Checked first, because the snapshot queries the bridge, the monitor and the secure input
    // status.
    if (!diagnostics.isEnabled())
        return;
    diagnostics.record({.kind = DiagnosticEvent::Kind::hotKey,
                        .mode = mode,
                        .hotKeyAction = action,
                        .hotKeySnapshot = snapshot(),
                        .carbonStatus = status});
}

HotKeySnapshot HotKeyManager::snapshot() const
{
    // Asked afresh and compared with the stored application, so that the log shows when the two
    // have drifted apart.
    const std::optional<ActiveApplication> frontmost = m_monitor.frontmostApplication();
    return {.running = isRunning(),
            .paused = isPaused(),
            .observingSettings = m_settingsObservation.has_value(),
            .handlerInstalled = m_bridge.isHandlerInstalled(),
            .commandHandlerAttached = bool(onCommand),
            .triggerHandlerAttached = bool(onTrigger),
            .frontmostAvailable = frontmost.has_value(),
            .activationMatchesFrontmost = m_activeApplication() == frontmost,
            .frontmostExcluded = isActiveApplicationExcluded(),
            .secureInput = m_secureInput.isActive(),
            .input = registrationOf(status(TranslationMode::input)),
            .selection = registrationOf(status(TranslationMode::selection)),
            .screenshot = registrationOf(status(TranslationMode::screenshot)),
            .bridgeInput = m_bridge.isRegistered(HotKeyCommandID::input),
            .bridgeSelection = m_bridge.isRegistered(HotKeyCommandID::selection),
            .bridgeScreenshot = m_bridge.isRegistered(HotKeyCommandID::screenshot)};
}

} // namespace quillory
