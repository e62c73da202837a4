/*
 * Starts the program under test, works it with key presses and follows it through its windows and
 * its diagnostics log. start() must come before anything that waits or looks for the settings
 * window, since these use m_process. The waits go through require(), which polls a condition and
 * also gives up once the process has ended. Log events are gathered in m_events, and m_nextEvent
 * marks how far the waits have read, so successive waits move forward through the log.
 */
#include "support/RunningProgram.h"

#include "Diagnostics/EventsFile.h"
#include "Presentation/Panel/NotchPanel.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

namespace quillory {

RunningProgram::RunningProgram(const DesktopOptions& options) : desktop(options)
{
    const QProcessEnvironment proxy = providers.environment();
    for (const QString& name : proxy.keys())
        variables.insert(name, proxy.value(name));
}

RunningProgram::~RunningProgram()
{
    // quit() clears m_process, so a test that has already quit is not checked again here. The
    // local pointer keeps the process at hand for its error output.
    if (TestProcess* process = m_process)
        EXPECT_EQ(quit(), 0) << process->errors().toStdString();
}

QString RunningProgram::path()
{
    return QCoreApplication::applicationDirPath() + "/quillory";
}

TestProcess& RunningProgram::start()
{
    // Written only if the file is missing, so a second start keeps what the program itself has
    // saved.
    if (!QFile::exists(preferencesPath())) {
        QDir().mkpath(QFileInfo(preferencesPath()).path());
        if (!writePrivateFile(preferencesPath(), QJsonDocument(preferences).toJson()))
            throw std::runtime_error("cannot write the preferences");
    }
    // Taken before the process starts: waits then skip what earlier runs logged, and miss nothing
    // of this one.
    m_nextEvent = events().size();
    m_process = &desktop.start(executable, {}, variables);
    return *m_process;
}

void RunningProgram::launchWithSettings()
{
    start();
    // The window opens last of all.
    require("the settings window", [this] {
        // Being shown is not enough: launch() sends alt+F4 next, which has to reach this window.
        const auto window = settingsWindow();
        return window && desktop.x().focusedWindow() == window->id;
    });
}

void RunningProgram::launch()
{
    launchWithSettings();
    desktop.press("alt+F4");
    require("the settings window to close", [this] { return !settingsWindow(); });
}

std::optional<int> RunningProgram::quit(int signal)
{
    TestProcess* process = std::exchange(m_process, nullptr);
    process->sendSignal(signal);
    return process->wait(60s);
}

std::optional<XWindow> RunningProgram::settingsWindow() const
{
    for (const XWindow& window : desktop.x().windows()) {
        if (window.pid == m_process->pid() && !window.isOverrideRedirect)
            return window;
    }
    return std::nullopt;
}

std::optional<XWindow> RunningProgram::hud() const
{
    return desktop.x().window(NotchPanel::title);
}

XWindow RunningProgram::openHUD()
{
    desktop.press("alt+a");
    std::optional<XWindow> window;
    require("the HUD", [&] { return (window = hud()) && desktop.x().focusedWindow() == window->id; });
    return *window;
}

void RunningProgram::translate(const QString& text)
{
    openHUD();
    desktop.type(text + '\n');
    waitForPhase(DiagnosticEvent::Phase::result);
}

void RunningProgram::closeHUD()
{
    desktop.press("Escape");
    require("the HUD to close", [this] { return !hud(); });
}

const QList<DiagnosticEvent>& RunningProgram::events()
{
    const QList<DiagnosticEvent> stored =
        EventsFile(diagnosticsFolder()).read().value_or(QList<DiagnosticEvent>());
    // Appends what follows the last known event. With 1, 2, 3 known and 2, 3, 4, 5 in the file, 3
    // is found at index 1 and 4, 5 are added. If the last known event has dropped out, lastIndexOf
    // gives -1 and the whole file is added.
    m_events += stored.mid(m_events.isEmpty() ? 0 : stored.lastIndexOf(m_events.last()) + 1);
    return m_events;
}

DiagnosticEvent RunningProgram::waitForEvent(const Matcher& matches)
{
    require("an event of the diagnostics log", [&] {
        for (events(); m_nextEvent < m_events.size();) {
            // The index moves past events that do not match as well, so a later wait cannot find
            // them. Wait for events in the order in which they occur.
            if (matches(m_events[m_nextEvent++]))
                return true;
        }
        return false;
    });
    return m_events[m_nextEvent - 1];
}

DiagnosticEvent RunningProgram::waitForPhase(DiagnosticEvent::Phase phase)
{
    return waitForEvent([phase](const DiagnosticEvent& event) {
        return event.kind == DiagnosticEvent::Kind::hudStateChanged && event.phase == phase;
    });
}

DiagnosticEvent RunningProgram::waitForPanel(DiagnosticEvent::PanelAction action)
{
    return waitForEvent([action](const DiagnosticEvent& event) { return event.panelAction == action; });
}

void RunningProgram::require(const QString& what, const std::function<bool()>& condition)
{
    bool isMet = false;
    // The condition is tried before the process is checked, so one that is met just as the program
    // ends still counts. `isMet` tells that case from a wait that stopped because of the end.
    if (waitUntil([&] { return (isMet = condition()) || !m_process->isRunning(); }, 40s) && isMet)
        return;
    QString story = "waited in vain for " + what + (m_process->isRunning() ? "" : "; the program has ended");
    for (const DiagnosticEvent& event : events().last(std::min<qsizetype>(events().size(), 12))) {
        QJsonObject fields = json::encode(event).toObject();
        for (const char* bulky : {"panelSnapshot", "hotKeySnapshot", "displayContext"})
            fields.remove(bulky);
        story += '\n' + QJsonDocument(fields).toJson(QJsonDocument::Compact);
    }
    throw std::runtime_error((story + '\n' + m_process->errors()).toStdString());
}

} // namespace quillory
