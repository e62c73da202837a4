/*
 * Wires the services together, starts and stops them in order, and hands the settings window and
 * the status item what they work with. Shortcuts and status item actions both end in the
 * coordinator, which holds the capture, translation and panel services. The constructor only
 * connects; start() sets things going once all members exist, and shutdown() stops them without
 * destroying them. Callbacks capture this environment, so it must stay in place while they can
 * run.
 */
#include "App/AppEnvironment.h"

#include "Linux/Desktop/FreedMemory.h"
#include "Linux/Desktop/OwnInstallation.h"
#include "Linux/Desktop/OwnModule.h"
#include "Linux/Modules/ReleaseArchive/ReleaseArchiveModule.h"
#include "Linux/Modules/SecretService/SecretServiceModule.h"
#include "Linux/Updater/InstalledTree.h"
#include "Platform/Language/LanguageRecognizer.h"
#include "Platform/LocaleNames.h"
#include "Presentation/Display/FirstFrame.h"
#include "Support/Worker.h"
#include "Translation/OnDevice/AppleTranslationService.h"

#include <QWindow>

namespace quillory {

namespace {

/// What the About page tells of this installation: the files that it lists and lacks, and whatever would keep
/// its modules from being opened.
Task<QList<InstallationFault>> faultsOfOwnInstallation(std::stop_token stop)
{
    // The modules are checked first and their faults kept, so one answer can carry both kinds of
    // fault.
    QList<InstallationFault> faults =
        co_await faultsOfOwnModules({SecretServiceModule::name, ReleaseArchiveModule::name}, stop);
    // The look at the files runs on a worker, so the event loop is not held up by the disk.
    const bool hasAllFiles =
        co_await runOnWorker([] { return InstalledTree::isCompleteAt(OwnInstallation::folder()); }, stop);
    // A default InstallationFault stands for missing files. It is added only if the module check
    // has not reported it already, so the list does not name it twice.
    if (!hasAllFiles && !faults.contains(InstallationFault{}))
        faults.append(InstallationFault{});
    co_return faults;
}

} // namespace

// Members are built in the order of the header, not of this list, and those missing here take
// their initializers from there. So m_translation, m_capture and m_notchPanel exist when the
// coordinator is given their services; moving the coordinator above them in the header would break
// that.
AppEnvironment::AppEnvironment()
    : m_settings(m_system.preferences, systemPreferredLanguages(), m_system.clock,
                 std::make_shared<AppleTranslationService>(m_system.capabilities.onDeviceTranslation,
                                                           m_system.onDeviceEngine,
                                                           LanguageRecognizer::dominantLanguage))
    , m_languageStore(m_settings, systemPreferredLanguages())
    , m_coordinator({.settings = m_settings,
                     .clock = m_system.clock,
                     .workspace = m_system.workspace,
                     .presentation = m_presentation,
                     .content = m_hudContent,
                     .panelController = m_notchPanel,
                     .translationCoordinator = m_translation.coordinator,
                     .languageDetector = m_translation.languageDetector,
                     .textCaptureService = m_capture.textCaptureService,
                     .pasteboard = m_system.pasteboard,
                     .permissionsManager = m_capture.permissionsManager,
                     .screenshotOverlayManager = m_capture.screenshotOverlayManager,
                     .screenCaptureService = m_capture.screenCaptureService,
                     .ocrService = m_capture.ocrService,
                     .audioService = m_translation.audioService})
{
    m_coordinator.onOpenSettings = [this] { openSettings(); };
    // The freshness tracker is built with m_system, long before the hot key bridge, so it gets the
    // question as a function once both exist.
    m_system.primaryFreshness.isShortcut = [this](xcb_keycode_t key, quint16 modifiers) {
        return m_hotKeyBridge.isHotKey(key, modifiers);
    };
    // Nothing is returned while a mode is active. The task belongs to the registry, so shutdown()
    // can cancel it with the others.
    m_hudClosings = Observation([this] {
        if (!m_coordinator.activeMode())
            m_backgroundTasks.start([](std::stop_token) -> Task<> { co_return returnFreedMemory(); });
    });
}

void AppEnvironment::start()
{
    m_translation.loadKeys();
    m_displayGeometry.start(&m_settings.diagnostics());
    // The coordinator runs, and onCommand is set, before the hot keys start; a shortcut pressed
    // right afterwards then finds someone to handle it.
    m_coordinator.start();
    m_hotKeyManager.onCommand = [this](const AppCommand& command) { m_coordinator.handleCommand(command); };
    m_hotKeyManager.start();
    m_loginItem.applyDefaultOnce();
    m_statusItem.start();
    openSettings();
    // The settings window does not wait for the HUD's rows: they are built once it is on screen, before
    // anyone could press a shortcut. A shortcut that came sooner would build them itself.
    if (QWindow* window = m_settingsWindow->windowHandle())
        afterFirstFrame(*window, [this] { m_hudContent.prepare(); });
    else
        m_hudContent.prepare();
}

// Goes from the outside in: first the ways in which a user can ask for something, then the
// coordinator that they lead to, then the panel, and then the display geometry that the panel was
// built on. The objects stay alive, because cancelled tasks still unwind while AppDelegate turns
// the event loop before it resets the environment.
void AppEnvironment::shutdown()
{
    m_translation.cancelChecks();
    m_statusItem.stop();
    m_hotKeyManager.shutdown();
    // The window is built on first use, so there may be none to close.
    if (m_settingsWindow)
        m_settingsWindow->close();
    m_coordinator.shutdown();
    m_notchPanel.shutdown();
    m_displayGeometry.stop();
    m_backgroundTasks.cancelAll();
}

void AppEnvironment::openSettings(std::optional<SettingsSection> section)
{
    // Later calls reuse the window; only the first pays for building it.
    if (!m_settingsWindow)
        m_settingsWindow.emplace(settingsServices());
    m_settingsWindow->show(section, true);
}

void AppEnvironment::withoutHotKeys(const std::function<void()>& work)
{
    // The earlier state is restored, not simply switched on: if the keys were already paused when
    // the work began, they stay paused after it. The pause has to come before the work, which may
    // stop the whole process.
    const bool wasPaused = m_hotKeyManager.isPaused();
    m_hotKeyManager.pause();
    work();
    if (!wasPaused)
        m_hotKeyManager.resume();
}

// The provider configurations are lent by address, so the window must go before m_translation. It
// does, as m_settingsWindow is declared last and members are destroyed in reverse order.
SettingsServices AppEnvironment::settingsServices()
{
    return {.settings = m_settings,
            .language = m_languageStore,
            .permissions = m_capture.permissionsManager,
            .loginItem = m_loginItem,
            .hotKeyManager = m_hotKeyManager,
            .deepL = &m_translation.deepLConfiguration,
            .openAI = &m_translation.openAIConfiguration,
            .claude = &m_translation.claudeConfiguration,
            .ollama = &m_translation.ollamaConfiguration,
            .updateChecker = m_updates.checker,
            .appearance = m_system.appearance,
            .clock = m_system.clock,
            .capabilities = m_system.capabilities,
            .workspace = m_system.workspace,
            .applications = m_system.applications,
            .onDeviceEngine = m_system.onDeviceEngine,
            .checkInstallation = faultsOfOwnInstallation};
}

// Called from the initializer of m_statusItem, while this environment is still being built. What
// is read at once, such as the tray's state, must belong to members declared earlier; the
// callbacks may reach later ones, such as the settings window, because they run after
// construction.
StatusItemServices AppEnvironment::statusItemServices()
{
    // Makes one handler for each mode. The source application is set before the translation
    // begins, so that the coordinator does not start with the application of an earlier request.
    const auto translateFrom = [this](TranslationMode mode) {
        return [this, mode](const std::optional<RunningApplication>& application) {
            m_coordinator.setSourceApplication(application);
            m_coordinator.handleTranslate(mode);
        };
    };
    return {.settings = m_settings,
            .language = m_languageStore,
            .hotKeyManager = &m_hotKeyManager,
            .catalog = {.deepL = &m_translation.deepLConfiguration,
                        .openAI = &m_translation.openAIConfiguration,
                        .claude = &m_translation.claudeConfiguration,
                        .ollama = &m_translation.ollamaConfiguration,
                        .capabilities = m_system.capabilities},
            .secureInput = m_system.secureInput,
            .workspace = m_system.workspace,
            .clock = m_system.clock,
            .hasTray = m_system.tray.hasAppeared,
            .onInput = [this] { m_coordinator.handleTranslate(TranslationMode::input); },
            .onSelection = translateFrom(TranslationMode::selection),
            .onScreenshot = translateFrom(TranslationMode::screenshot),
            .onSettings = [this](std::optional<SettingsSection> section) { openSettings(section); },
            // The shutdown follows when the event loop has ended.
            .onQuit = [] { QCoreApplication::exit(EXIT_SUCCESS); }};
}

} // namespace quillory
