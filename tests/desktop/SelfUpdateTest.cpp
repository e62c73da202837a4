/*
 * Installs a copy of the program marked as an older release on a private desktop, then checks that
 * it replaces itself with this build or says why it can't. SetUp prepares the scene: a tree from
 * the build folder whose recorded build is 0, and host replies that serve a freshly packed
 * release. Some tests then alter the tree or the hosts, which has to happen before the older copy
 * starts. The outcome is read from the disk with expectOwnWorkingTree, from the screen, and from
 * the pid and executable of the window that appears afterwards.
 */
#include "Linux/Desktop/DesktopEntry.h"
#include "Linux/Desktop/OwnInstallation.h"
#include "Linux/Updater/InstalledTree.h"
#include "Platform/AppEndpoints.h"
#include "Platform/BundleInfo.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "support/OtherPrograms.h"
#include "support/PrivateKeyring.h"
#include "support/RunningProgram.h"
#include "support/ScreenReader.h"
#include "support/Testing.h"

#include <QDir>

namespace quillory {
namespace {

/// An older copy is installed under the home folder, and the hosts offer this build as scripts/release packs
/// it.
struct SelfUpdate : testing::Test {
    // The order of these members matters: desktop refers into program, folder asks desktop for its
    // home, and executable is derived from folder.
    RunningProgram program;
    PrivateDesktop& desktop = program.desktop;
    const BundleInfo newer = BundleInfo::main();
    // The space and the dollar sign are deliberate: a path that is left unquoted in a shell or in
    // a desktop entry breaks on them.
    const QString folder = desktop.home() + "/My $Apps/Quillory";
    const QString executable = InstalledTree::executableIn(folder);

    void SetUp() override
    {
        // The tree is checked while it is still this build. A later failure of the same check then
        // points at the update and not at the installation.
        desktop.run("cmake", {"--install", BUILD_FOLDER, "--prefix", folder});
        expectOwnWorkingTree();
        // The checks in the helper don't stop the test by themselves, so SetUp ends here if one of
        // them failed.
        ASSERT_FALSE(HasFailure());
        InstalledTree older = InstalledTree::read(folder).value();
        // Build 0 makes the offered release count as newer although both carry the same version.
        // It is also the mark by which the tests see that nothing has been installed yet.
        older.build = 0;
        ASSERT_TRUE(
            writePrivateFile(folder + "/share/quillory/release.json", json::serialize(json::encode(older))));
        // QFile::copy refuses to overwrite, so the installed program has to be removed first.
        ASSERT_TRUE(QFile::remove(executable) && QFile::copy(RunningProgram::path() + "-older", executable));

        const QString output = desktop.home() + "/release";
        const QJsonValue entry =
            json::parse(desktop.run(SOURCE_FOLDER "/scripts/release", {UPDATE_KEY, output, BUILD_FOLDER}));
        // Both numbers are filled in at once, and %1 is used twice: version 1.2 with build 34
        // gives v1.2-34/Quillory-1.2.dmg. The same relative path serves for the URLs and for the
        // file under the output folder.
        const QString path = QString("v%1-%2/Quillory-%1.dmg").arg(newer.version, newer.build);
        // The reply runs long after SetUp has returned, so output, entry and path are captured by
        // copy. Only the fixture itself is reached through this.
        program.providers.respond = [=, this](const ReceivedRequest& request) -> ServerReply {
            const QUrl url("https://" + request.host + request.path());
            if (url == AppEndpoints::updateFeed())
                return ServerReply::json({{"releases", QJsonArray{entry}}});
            // Both hosts offer the same file, so a test can cut off the primary one and still get
            // the release.
            if (url == AppEndpoints::primaryDownload(path) || url == AppEndpoints::fallbackDownload(path))
                return {.body = readFile(output + '/' + path).value()};
            return program.providers.defaultReply(request);
        };
    }

    /// Starts the older copy, and waits until its first check has led to the reminder.
    TestProcess& launchAndAwaitReminder()
    {
        program.executable = executable;
        TestProcess& process = program.start();
        const QString title = "Quillory " + newer.version + " is ready to install";
        EXPECT_TRUE(waitUntil(
            [&] {
                // The tests answer the reminder with a key press, which would go elsewhere if the
                // window were there but not yet focused.
                const auto reminder = desktop.x().window(title);
                return reminder && desktop.x().focusedWindow() == reminder->id;
            },
            90s))
            << process.errors().toStdString();
        // The reminder alone must not have touched the installed tree.
        EXPECT_EQ(InstalledTree::read(folder).value().build, 0);
        return process;
    }

    void expectOwnWorkingTree() const
    {
        const InstalledTree tree = InstalledTree::read(folder).value();
        // The tree holds its build as a number and the bundle as text, hence the conversion.
        EXPECT_EQ(QString::number(tree.build), newer.build);
        EXPECT_TRUE(tree.isComplete() && tree.ownsFolder());
        // The launcher entry has to name the program in this folder, with the space and the dollar
        // sign escaped.
        EXPECT_THAT(
            readFile(folder + "/share/applications/app.quillory.Quillory.desktop").value().split('\n'),
            testing::Contains("Exec=" + DesktopEntry::escapedCommand(executable).toUtf8()));
        // Hidden entries are listed too, so a staging folder or a backup left beside the
        // installation fails the check.
        EXPECT_EQ(QFileInfo(folder).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Quillory"});
    }

    /// Starts the installed copy with a key in the keyring, and reads what the key's row, the About page and
    /// the update's error say.
    void expectToldWhereverItIsMissed(const QString& row, const QString& about, const QString& update)
    {
        // The key is stored before the program starts, so its row has to deal with a key that is
        // already there.
        const PrivateKeyring keyring(desktop);
        keyring.store("deepl", "stored-key");
        const ScreenReader reader(desktop);
        program.variables.insert(ScreenReader::variable, "1");
        program.executable = executable;
        program.launchWithSettings();
        reader.press("page tab", "Translation");
        reader.press("radio button", "DeepL");
        reader.waitFor("label", row);

        reader.press("page tab", "About");
        reader.waitFor("label", about);
        // Once the check at launch has failed as well, without a word.
        reader.waitFor("label", "The last check failed. Try again later.");
        // The check at launch fails quietly; a check that the user asks for goes on to offer the
        // download, and the error appears once that is pressed.
        reader.press("push button", "Check now");
        reader.press("push button", "Download update");
        reader.waitFor("label", update);
        EXPECT_EQ(InstalledTree::read(folder).value().build, 0);
    }

    void expectInstalledCopyOnScreen(qint64 previousPid) const
    {
        // The window is kept from the last poll, so that its pid can be used after the wait.
        std::optional<XWindow> window;
        ASSERT_TRUE(waitUntil(
            [&] { return (window = desktop.x().window("Quillory")) && window->pid != previousPid; }, 60s));
        // The link alone can't tell the releases apart, as both ran from this path. The size of
        // the file does.
        EXPECT_EQ(QFileInfo(QString("/proc/%1/exe").arg(window->pid)).symLinkTarget(), executable);
        EXPECT_NE(QFileInfo(executable).size(), QFileInfo(RunningProgram::path() + "-older").size());
    }
};

TEST_F(SelfUpdate, AnInstalledCopyUpdatesItselfOnQuit)
{
    // Escape puts the reminder off, and the update is then installed by the quit. Here the test
    // starts the new copy itself, while InstallNowRelaunchesWhatCameFromTheFallbackHost waits for
    // a relaunch.
    TestProcess& older = launchAndAwaitReminder();
    desktop.press("Escape");
    EXPECT_EQ(program.quit(), 0) << older.errors().toStdString();
    expectOwnWorkingTree();

    desktop.start(executable, {}, program.variables);
    expectInstalledCopyOnScreen(older.pid());
}

TEST_F(SelfUpdate, TheQuitThatInstallsLeavesTheClipboardToTheNewRelease)
{
    // The keeper makes itself undumpable, which hides its /proc/PID/exe from all but root; its command line
    // stays readable. So the older release's keeper gives itself away there.
    const QString keeper = OwnInstallation::programIn(folder, "quillory-clipboard");
    ASSERT_TRUE(QFile::remove(keeper));
    // The script hands over to the real keeper but changes its first argument, so the older one
    // would show up as "…/quillory-clipboard of the older release".
    ASSERT_TRUE(writePrivateFile(keeper, "#!/bin/bash\nexec -a \"$0 of the older release\" " BUILD_FOLDER
                                         "/bin/quillory-clipboard \"$@\"\n"));
    ASSERT_TRUE(QFile::setPermissions(keeper, QFile::ReadOwner | QFile::ExeOwner));
    program.providers.translations["hello"] = "привет";
    TestProcess& older = launchAndAwaitReminder();
    desktop.press("Escape");
    program.translate("hello");
    desktop.press("ctrl+c");
    // The older process must own the clipboard before it quits, or there would be nothing to hand
    // over.
    ASSERT_TRUE(waitUntil([&] { return desktop.x().selectionOwnerProcess("CLIPBOARD") == older.pid(); }));
    EXPECT_EQ(program.quit(), 0) << older.errors().toStdString();
    expectOwnWorkingTree();

    EXPECT_EQ(paste(desktop), "привет");
    const std::optional<qint64> owner = desktop.x().selectionOwnerProcess("CLIPBOARD");
    ASSERT_TRUE(owner);
    // The arguments in cmdline are separated by null bytes. The part before the first one is the
    // name it was started with, which must be the plain path of the keeper.
    const QByteArray commandLine = readFile(QString("/proc/%1/cmdline").arg(*owner)).value_or("");
    EXPECT_EQ(commandLine.left(commandLine.indexOf('\0')), QFile::encodeName(keeper));
}

TEST_F(SelfUpdate, InstallNowRelaunchesWhatCameFromTheFallbackHost)
{
    program.providers.unreachableHosts = {AppEndpoints::primaryDownload("").host()};
    TestProcess& older = launchAndAwaitReminder();
    // Shows that the primary host was tried at all; without this the test would also pass if the
    // program went straight to the fallback.
    EXPECT_TRUE(program.providers.tunnels.contains(program.providers.unreachableHosts.first()));
    desktop.press("Return");
    // Nobody asks the program to quit here: it has to end by itself after Return, and within the
    // minute.
    EXPECT_EQ(older.wait(60s), 0) << older.errors().toStdString();
    expectOwnWorkingTree();
    expectInstalledCopyOnScreen(older.pid());
}

TEST_F(SelfUpdate, AMissingModuleIsToldAsAnIncompleteInstallation)
{
    for (const QString module : {"quillory-secret-service", "quillory-release-archive"})
        ASSERT_TRUE(QFile::remove(OwnInstallation::moduleIn(folder, module)));
    expectToldWhereverItIsMissed(
        "Installation incomplete",
        "Quillory’s installation is incomplete: some of its files are missing, and what needs them doesn’t "
        "work. Install Quillory again.",
        "Quillory’s installation is incomplete: some of its files are missing, so no update can be checked "
        "or installed. Install Quillory again.");
}

TEST_F(SelfUpdate, ALibraryThatTheSystemLacksIsNamedAndNotToldAsAnIncompleteInstallation)
{
    for (const QString module : {"quillory-secret-service", "quillory-release-archive"}) {
        const QString installed = OwnInstallation::moduleIn(folder, module);
        // The file is present under the expected name but can't be loaded for want of its library.
        // That is what separates this case from a module that was removed.
        ASSERT_TRUE(QFile::remove(installed) &&
                    QFile::copy(OwnInstallation::module("quillory-test-needs-absent"), installed));
    }
    expectToldWhereverItIsMissed(
        "Install the library libquillory-absent.so",
        "Quillory can’t load the system library libquillory-absent.so, and what needs "
        "it doesn’t work. Install it with your system’s package manager.",
        "Quillory can’t load the system library libquillory-absent.so, so no update "
        "can be checked or installed. Install it with your system’s package manager.");
}

} // namespace
} // namespace quillory
