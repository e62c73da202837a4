#pragma once

#include "Diagnostics/DiagnosticEvent.h"
#include "support/PrivateDesktop.h"
#include "support/ProviderStandIn.h"

#include <QJsonObject>
#include <csignal>

namespace quillory {

/// The real program on a private desktop, with stand-ins as its providers. Every wait throws when it is in
/// vain.
///
///     RunningProgram program;
///     program.providers.translations["hello"] = "привет";
///     program.launch();
///     program.translate("hello");
class RunningProgram {
public:
    using Matcher = std::function<bool(const DiagnosticEvent&)>;

    explicit RunningProgram(const DesktopOptions& options = {});
    /// Fails the test if the program does not quit cleanly, which is also how a sanitizer's report shows.
    ~RunningProgram();

    /// The `quillory` beside this executable.
    static QString path();

    ProviderStandIn providers;
    PrivateDesktop desktop;
    /// What the first launch finds in the preferences file. Most tests work in xterm, so the exclusions are
    /// the default ones but for the terminals.
    QJsonObject preferences{
        {"settings.myLanguage", "ru"},
        {"settings.secondLanguage", "en"},
        {"settings.exclusions",
         QJsonObject{{"data", R"([{"bundleID":"com.microsoft.VSCode","displayName":"Visual Studio Code"},)"
                              R"({"bundleID":"com.1password.1password","displayName":"1Password"}])"}}}};
    PrivateDesktop::Variables variables;
    /// What is started: the program that was built, unless a test installs a copy.
    QString executable = path();

    /// Starts the program, and waits for nothing.
    TestProcess& start();
    /// Starts the program, and waits for its shortcuts and its settings window.
    void launchWithSettings();
    /// The same, and closes that window.
    void launch();
    /// Ends it as a session manager would, and returns its exit status.
    std::optional<int> quit(int signal = SIGTERM);
    TestProcess& process() const { return *m_process; }

    std::optional<XWindow> settingsWindow() const;
    std::optional<XWindow> hud() const;
    /// Presses the input shortcut and waits until the HUD has the keyboard.
    XWindow openHUD();
    /// Opens the HUD, types, submits and waits for the result.
    void translate(const QString& text);
    /// Presses Escape and waits until the HUD has left the screen.
    void closeHUD();

    /// The diagnostics log since this object was made, also what has since dropped out of its file.
    const QList<DiagnosticEvent>& events();
    /// Waits for an event after the one that the last wait returned.
    DiagnosticEvent waitForEvent(const Matcher& matches);
    DiagnosticEvent waitForPhase(DiagnosticEvent::Phase phase);
    DiagnosticEvent waitForPanel(DiagnosticEvent::PanelAction action);

    QString diagnosticsFolder() const { return desktop.home() + "/.local/share/Quillory/Diagnostics"; }
    QString preferencesPath() const { return desktop.home() + "/.config/Quillory/preferences.json"; }

private:
    void require(const QString& what, const std::function<bool()>& condition);

    TestProcess* m_process = nullptr;
    QList<DiagnosticEvent> m_events;
    qsizetype m_nextEvent = 0;
};

} // namespace quillory
