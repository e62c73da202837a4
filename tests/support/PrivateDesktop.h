#pragma once

#include "Support/NamedEnum.h"
#include "support/TestProcess.h"
#include "support/XInspector.h"

#include <QMap>
#include <QTemporaryDir>

namespace quillory {

enum class WindowManager { openbox, xfwm, none };

constexpr auto caseNames(WindowManager)
{
    return std::array{"openbox", "xfwm", "none"};
}

struct DesktopOptions {
    WindowManager windowManager = WindowManager::openbox;
    bool hasCompositor = false;
    QSize size{1440, 900};
};

/// An X server, a window manager, a session bus and a home folder of a test's own. Whatever was started on
/// it, directly or by the bus, ends with it, and its temporary files, which the home holds, go with it. Every
/// wait keeps the event loop running, and throws when it is in vain.
class PrivateDesktop {
public:
    using Variables = QMap<QString, QString>;

    explicit PrivateDesktop(const DesktopOptions& options = {});
    ~PrivateDesktop();

    /// Moves this process onto the desktop. Call it before the application object is made.
    void join() const;
    const QProcessEnvironment& environment() const { return m_environment; }
    /// Holds .config, .local/share and .cache, which the XDG variables name.
    QString home() const { return m_home.path(); }

    /// The program runs until the desktop ends, unless the test ends it sooner.
    TestProcess& start(const QString& program, const QStringList& arguments = {},
                       const Variables& variables = {});
    /// Starts a program, and waits until its window with this title or class has the keyboard. A program
    /// that ends first ends the wait, and its standard error is in the failure.
    XWindow open(const QString& titleOrClass, const QString& program, const QStringList& arguments = {},
                 const Variables& variables = {});
    /// Runs a program to its end and returns its output. Throws if it fails.
    QByteArray run(const QString& program, const QStringList& arguments = {},
                   const QByteArray& input = {}) const;
    TestProcess& startCompositor();

    QString xdotool(const QStringList& arguments) const;
    /// Real key events, in xdotool's notation and separated by spaces: "alt+a", "ctrl+a Delete".
    void press(const QString& keys) const;
    void type(const QString& text) const;
    void movePointer(QPoint position) const;
    void click(QPoint position, int button = 1) const;

    const XInspector& x() const { return *m_inspector; }
    XWindow waitForWindow(const QString& titleOrClass) const;

private:
    void startServer(QSize size);
    void startSessionBus();
    void startWindowManager(WindowManager manager);
    void endStragglers() const;

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<TestProcess>> m_processes;
    std::optional<XInspector> m_inspector;
};

/// The main() of tests that run on a desktop themselves, under Openbox.
int runTestsOnPrivateDesktop(int argc, char** argv);
/// That desktop. A test that needs another kind makes its own, for other programs to run on.
PrivateDesktop& testDesktop();

} // namespace quillory
