/*
 * Builds a complete X session for tests out of child processes that share one environment,
 * m_environment. The constructor fills it step by step: the server adds DISPLAY, the session bus
 * its address, and each program started later gets a copy of what is there by then, so the order
 * of the steps matters. Input goes through xdotool and the state of the screen is read through the
 * XInspector. The destructor takes the session down in reverse, then kills what escaped by looking
 * for the marker variable. runTestsOnPrivateDesktop() moves the test process itself onto such a
 * desktop.
 */
#include "support/PrivateDesktop.h"

#include "Support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <algorithm>
#include <csignal>
#include <span>

namespace quillory {

namespace {

/// Inherited by everything on a desktop, daemons included; its value is the desktop's home.
const QByteArray marker = "QUILLORY_PRIVATE_DESKTOP";

// Points into runTestsOnPrivateDesktop() while the tests run, and stays null when they are only
// listed.
PrivateDesktop* joinedDesktop = nullptr;

// Knows of no program, so if one dies the wait still lasts its full 60 seconds.
void require(const QString& what, const std::function<bool()>& condition)
{
    if (!pollUntil(condition, 60s))
        throw std::runtime_error("waited in vain for " + what.toStdString());
}

/// The same for a program that the desktop has started, which may end or fail meanwhile: the wait is over
/// then, and what the program wrote tells why.
void require(const QString& what, TestProcess& program, const std::function<bool()>& condition)
{
    // The poll also ends when the program does, so its result alone does not tell why; isMet does.
    // The condition is checked first, so it counts even if the program ends right after meeting
    // it.
    bool isMet = false;
    if (pollUntil([&] { return (isMet = condition()) || !program.isRunning(); }, 60s) && isMet)
        return;
    QString story = "waited in vain for " + what;
    // A status of -1 stands for a program from which no exit status could be had.
    if (!program.isRunning())
        story += QString("; the program has ended with status %1").arg(program.wait().value_or(-1));
    if (const QByteArray errors = program.errors().trimmed(); !errors.isEmpty())
        story += "; its standard error:\n" + QString::fromUtf8(errors);
    throw std::runtime_error(story.toStdString());
}

// Waits for the newline, as a display number of 12 might otherwise be read as 1. It returns all
// the output so far, so it suits programs that print one line and keep running; one that has ended
// is a failure, whatever it printed.
QString firstLine(TestProcess& process, const QString& name)
{
    require(name, [&] { return process.output().contains('\n') || !process.isRunning(); });
    if (!process.isRunning())
        throw std::runtime_error(name.toStdString() + " failed: " + process.errors().toStdString());
    return QString::fromUtf8(process.output()).trimmed();
}

} // namespace

PrivateDesktop::PrivateDesktop(const DesktopOptions& options)
    : m_home(QDir::temp().filePath("desktop-XXXXXX"))
{
    const auto inherited = QProcessEnvironment::systemEnvironment();
    for (const QString& name : inherited.keys()) {
        // Nothing else passes, so DISPLAY or the bus address of the user's session do not reach
        // the programs. The sanitizers' options, such as ASAN_OPTIONS, and LLVM's variables are
        // kept for instrumented builds.
        if (name == "PATH" || name == "LD_LIBRARY_PATH" || name.endsWith("SAN_OPTIONS") ||
            name.startsWith("LLVM_"))
            m_environment.insert(name, inherited.value(name));
    }
    const Variables folders{{"XDG_CONFIG_HOME", ".config"},
                            {"XDG_DATA_HOME", ".local/share"},
                            {"XDG_CACHE_HOME", ".cache"},
                            {"XDG_RUNTIME_DIR", "run"},
                            // So that the temporary files go with the home. Chromium, for one, leaves
                            // folders behind.
                            {"TMPDIR", "tmp"}};
    for (const auto& [name, folder] : folders.asKeyValueRange()) {
        QDir(home()).mkpath(folder);
        // For the owner alone, as XDG_RUNTIME_DIR is required to be.
        QFile::setPermissions(m_home.filePath(folder),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment.insert(name, m_home.filePath(folder));
    }
    m_environment.insert("HOME", home());
    m_environment.insert(marker, home());
    m_environment.insert("LC_ALL", "C.UTF-8");
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    // An address where nobody listens, so that the programs stay off the machine's system bus.
    m_environment.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");

    // The server comes first, as the others need DISPLAY, and the bus before the window manager,
    // so that it too is started with the bus address.
    startServer(options.size);
    startSessionBus();
    startWindowManager(options.windowManager);
    if (options.hasCompositor)
        startCompositor();
}

PrivateDesktop::~PrivateDesktop()
{
    // The inspector goes before the server it was opened on. The programs end last started first,
    // so that clients go before the bus and the server. m_home is removed only after this body,
    // when no straggler is left to write to it.
    m_inspector.reset();
    while (!m_processes.empty())
        m_processes.pop_back();
    endStragglers();
}

void PrivateDesktop::startServer(QSize size)
{
    const QString screen = QString("%1x%2x24").arg(size.width()).arg(size.height());
    // With -displayfd the server picks a free display and writes its number to standard output, so
    // desktops can run side by side. -noreset keeps it from starting afresh whenever its last
    // client leaves.
    TestProcess& server = start(
        "Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-dpi", "96", "-nolisten", "tcp", "-noreset"});
    const QString display = ':' + firstLine(server, "Xvfb");
    m_environment.insert("DISPLAY", display);
    m_inspector.emplace(display);
    // The first synthetic key changes the keyboard map, and a shortcut pressed while everybody grabs their
    // keys anew would be lost.
    press("shift");
}

void PrivateDesktop::startSessionBus()
{
    // The address is read back because the bus adds its own id to the one it is given. --nofork
    // keeps it a child that ends with the desktop.
    TestProcess& bus = start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address",
                                             "--address=unix:path=" + m_home.filePath("run/bus")});
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", firstLine(bus, "the session bus"));
}

void PrivateDesktop::startWindowManager(WindowManager manager)
{
    if (manager == WindowManager::openbox) {
        // Openbox announces itself before it handles new windows; its start-up command runs once it does.
        const QString ready = m_home.filePath("run/openbox-ready");
        start("openbox", {"--sm-disable", "--startup", "touch " + ready});
        require("Openbox", [&] { return QFile::exists(ready); });
    } else if (manager == WindowManager::xfwm) {
        // Its own compositor is off, so that the screen has none unless startCompositor() adds
        // one.
        start("xfwm4", {"--sm-client-disable", "--compositor=off"}, {{"NO_AT_BRIDGE", "1"}});
        // This property on the root window serves as the sign that Xfwm is at work.
        require("Xfwm", [&] { return x().hasRootProperty("_NET_WORKAREA"); });
    }
}

TestProcess& PrivateDesktop::startCompositor()
{
    TestProcess& compositor = start("xcompmgr");
    // A compositing manager owns this selection for screen 0, and programs look there to learn
    // whether there is one.
    require("the compositor", [&] { return x().hasSelectionOwner("_NET_WM_CM_S0"); });
    return compositor;
}

void PrivateDesktop::endStragglers() const
{
    // Entries in /proc end in a zero byte; with it, a home whose path merely begins like this one
    // does not match. The files show the environment a process was started with, so a test process
    // that took the marker in join() is spared. Those that cannot be read count as empty.
    const QByteArray entry = marker + '=' + home().toUtf8() + '\0';
    for (const QString& name : QDir("/proc").entryList({"[1-9]*"}, QDir::Dirs)) {
        if (readFile("/proc/" + name + "/environ").value_or(QByteArray()).contains(entry))
            kill(name.toInt(), SIGKILL);
    }
}

void PrivateDesktop::join() const
{
    // Variables that the desktop does not set keep their values in this process.
    for (const QString& name : m_environment.keys())
        qputenv(qPrintable(name), m_environment.value(name).toUtf8());
}

TestProcess& PrivateDesktop::start(const QString& program, const QStringList& arguments,
                                   const Variables& variables)
{
    QProcessEnvironment environment = m_environment;
    // These win over the desktop's own, for this program alone.
    for (const auto& [name, value] : variables.asKeyValueRange())
        environment.insert(name, value);
    // Each process is held by pointer, so the reference stays valid as the list grows.
    return *m_processes.emplace_back(std::make_unique<TestProcess>(program, arguments, environment));
}

XWindow PrivateDesktop::open(const QString& titleOrClass, const QString& program,
                             const QStringList& arguments, const Variables& variables)
{
    TestProcess& process = start(program, arguments, variables);
    std::optional<XWindow> window;
    // Once found, the window is not looked up again. One that is already open under this title or
    // class would be taken for the new one, so callers need a distinct title.
    require("the window " + titleOrClass, process,
            [&] { return window || (window = x().window(titleOrClass)); });
    // Asks for the focus only if the window did not get it on its own.
    if (x().focusedWindow() != window->id)
        xdotool({"windowactivate", QString::number(window->id)});
    require("the keyboard in " + titleOrClass, process, [&] { return x().focusedWindow() == window->id; });
    // Looked up afresh, so that the result describes the window as it is once it has the keyboard.
    return waitForWindow(titleOrClass);
}

QByteArray PrivateDesktop::run(const QString& program, const QStringList& arguments,
                               const QByteArray& input) const
{
    TestProcess process(program, arguments, m_environment, input);
    // A program that has not ended after 60 seconds has no status, which differs from 0 too and so
    // throws as well.
    if (process.wait(60s) != 0) {
        throw std::runtime_error((program + ' ' + arguments.join(' ')).toStdString() +
                                 " failed: " + process.errors().toStdString());
    }
    return process.output();
}

QString PrivateDesktop::xdotool(const QStringList& arguments) const
{
    return QString::fromUtf8(run("xdotool", arguments)).trimmed();
}

void PrivateDesktop::press(const QString& keys) const
{
    // Openbox takes the focus back when it meets one shortcut's grab while still busy with the one before.
    // No typist is that fast, but a test on a loaded machine is.
    if (!x().syncWindowManager())
        throw std::runtime_error("the window manager does not answer");
    xdotool(QStringList{"key"} + keys.split(' '));
}

// Newlines are sent as Return, and "--" keeps a text that begins with a dash from being read as an
// option.
void PrivateDesktop::type(const QString& text) const
{
    // To xdotool "\n" is the Linefeed key, which few programs know.
    xdotool({"type", "--delay", "4", "--", QString(text).replace('\n', '\r')});
}

void PrivateDesktop::movePointer(QPoint position) const
{
    xdotool({"mousemove", QString::number(position.x()), QString::number(position.y())});
}

void PrivateDesktop::click(QPoint position, int button) const
{
    // xdotool clicks wherever the pointer is, so it has to move first.
    movePointer(position);
    xdotool({"click", QString::number(button)});
}

XWindow PrivateDesktop::waitForWindow(const QString& titleOrClass) const
{
    std::optional<XWindow> window;
    require("the window " + titleOrClass, [&] { return window || (window = x().window(titleOrClass)); });
    return *window;
}

int runTestsOnPrivateDesktop(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const auto listsTests = [](const char* argument) { return qstrcmp(argument, "--gtest_list_tests") == 0; };
    std::optional<PrivateDesktop> desktop;
    // Listing the tests, as a build may do to discover them, needs no X server, so no desktop is
    // made then.
    if (std::ranges::none_of(std::span(argv, argc), listsTests)) {
        // `desktop` is a local of this function and outlives runTests(), so the pointer holds for
        // every test.
        joinedDesktop = &desktop.emplace();
        desktop->join();
    }
    return runTests(argc, argv);
}

PrivateDesktop& testDesktop()
{
    if (!joinedDesktop)
        throw std::logic_error("these tests do not run on a desktop");
    return *joinedDesktop;
}

} // namespace quillory
