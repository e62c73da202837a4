/*
 * Sets up the process that GoogleTest runs in: the environment's constructor redirects or clears
 * variables, and the runner then builds the Qt application and runs the tests. The environment
 * must come first, since Qt reads variables such as QT_QPA_PLATFORM while the application is
 * built. A listener tidies up between tests.
 */
#include "support/TestMain.h"

#include "support/Testing.h"

#include <QApplication>
#include <QDir>
#include <QThreadPool>

namespace quillory {

namespace {

class WindDown : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        // Pool jobs may post events as they finish, so they are awaited before the events are
        // drained.
        QThreadPool::globalInstance()->waitForDone();
        drainEvents();
    }
};

} // namespace

IsolatedEnvironment::IsolatedEnvironment()
{
    qputenv("HOME", m_home.path().toUtf8());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        QDir().mkdir(m_home.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, m_home.filePath(name).toUtf8());
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                             "AT_SPI_BUS_ADDRESS", "PULSE_SERVER", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR",
                             "LANGUAGE", "SSL_CERT_FILE", "http_proxy", "https_proxy", "all_proxy",
                             "no_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "NO_PROXY"})
        qunsetenv(name);
    // Left unset, D-Bus would look for a bus or start one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runTests(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests needs no application object.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new WindDown);
    return RUN_ALL_TESTS();
}

} // namespace quillory
