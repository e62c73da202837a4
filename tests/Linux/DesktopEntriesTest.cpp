/*
 * Writes desktop entries into a temporary folder and checks what is made of them: the identity of
 * the application behind a window, the sorted list that a picker offers, and the autostart entry.
 * The catalog is given its folders in order of precedence, and has to notice entries written after
 * it was built. The autostart test goes full circle, from registering a program through launching
 * the entry to switching it off and removing it.
 */
#include "Linux/Desktop/SystemApplicationCatalog.h"
#include "Linux/Desktop/SystemLoginItemBridge.h"
#include "Support/Files.h"
#include "support/PrivateDesktop.h"
#include "support/Testing.h"

#include <QDir>

namespace quillory {
namespace {

struct DesktopEntriesTest : testing::Test {
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(writePrivateFile(path, content));
        return path;
    }
    // Puts a second group after the given lines. Its Name must not replace the entry's own.
    QString writeEntry(const QString& name, const QByteArray& lines)
    {
        return write(name + ".desktop",
                     "[Desktop Entry]\nType=Application\n" + lines + "\n[Desktop Action new]\nName=Wrong\n");
    }

    QTemporaryDir folder;
};

TEST_F(DesktopEntriesTest, AWindowAndItsEntryGiveTheSameIdentifier)
{
    struct Case {
        QString file;
        QByteArray lines;
        WindowClass window;
        ApplicationIdentity identity;
    };
    // The rows differ in what ties window to entry: a StartupWMClass equal to either half of the
    // window's class, the program that Exec runs behind env, or, for "pad", the end of the file
    // name. The mail window also carries the browser's class "Surf", yet its more specific
    // "crx_mail" decides. Rows under "elsewhere" lie outside the catalog's folders, so their
    // windows are identified by class alone.
    const Case cases[] = {
        {"system/browser", "Name=Browser\nStartupWMClass=Surf", {"surf", "Surf"}, {"browser", "Browser"}},
        {"user/mail", "Name=Mail\nStartupWMClass=crx_mail", {"crx_mail", "Surf"}, {"mail", "Mail"}},
        {"system/org.example.pad",
         "Name = Note\\sPad\nExec=x",
         {"pad", "Pad"},
         {"org.example.pad", "Note Pad"}},
        {"user/shell",
         "Name=Shell\nExec=env A=1 /opt/sh9 %U\nCategories=System;TerminalEmulator;",
         {"sh9", "Sh9"},
         {"shell", "Shell", true}},
        {"system/code",
         "Name=Editor\nStartupWMClass=Code",
         {"code", "Code"},
         {"com.microsoft.VSCode", "Editor"}},
        {"elsewhere/vault",
         "StartupWMClass=1Password",
         {"1password", "1Password"},
         {"com.1password.1password", "1Password"}},
        {"elsewhere/term", "Exec=/opt/URxvt", {"urxvt", "URxvt"}, {"URxvt", "URxvt", true}},
    };
    // The entry of the same name in "user" replaces this one, even though this one names the
    // window's class outright.
    writeEntry("system/shell", "Name=Overridden\nStartupWMClass=Sh9");
    // Claims the browser's class and sorts ahead of it, but an entry that is not displayed must
    // not win the window.
    writeEntry("system/a-link-handler", "Name=Links\nNoDisplay=true\nStartupWMClass=Surf");
    writeEntry("system/gone", "Name=Gone\nHidden=true");
    for (const Case& row : cases)
        writeEntry(row.file, row.lines);

    // "later" does not exist yet; it is made further down.
    const SystemApplicationCatalog catalog(
        {folder.filePath("user"), folder.filePath("system"), folder.filePath("later")});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file.toStdString());
        EXPECT_EQ(catalog.identify(row.window), row.identity);
        // An entry read by its path must give the identifier that its window gives, or a program
        // picked from disk would not be recognised when its window appears.
        EXPECT_EQ(catalog.application(folder.filePath(row.file + ".desktop")).value().bundleID,
                  row.identity.identifier);
    }
    // Without the [Desktop Entry] header the same keys are no entry.
    EXPECT_EQ(catalog.application(write("notes.desktop", "Type=Application\nExec=notes")), std::nullopt);

    // What the picker offers: by name, without helpers and hidden entries, under the same identifiers.
    writeEntry("user/zed", "Name=Zed\nIcon=/opt/zed.png\nStartupWMClass=Code");
    // Runs inside a terminal, and is expected to be missing from the list.
    writeEntry("user/vi", "Name=Vi\nExec=vi\nTerminal=true");
    QStringList listed;
    for (const InstalledApplication& app : catalog.applications(QLocale("en"))) {
        listed << app.application.displayName + '=' + app.application.bundleID + (app.isTerminal ? "*" : "");
        if (app.application.displayName == "Zed")
            EXPECT_EQ(app.icon, "/opt/zed.png");
    }
    // Zed and Editor share an identifier through the class "Code", yet both are listed. The star
    // marks terminals.
    EXPECT_EQ(listed, QStringList({"Browser=browser", "Editor=com.microsoft.VSCode", "Mail=mail",
                                   "Note Pad=org.example.pad", "Shell=shell*", "Zed=com.microsoft.VSCode"}));

    // The catalog has already answered without this folder, so it must not hold on to that state.
    const QString late = writeEntry("later/fresh", "Name=Fresh\nName[ru]=Свежий\nStartupWMClass=New");
    EXPECT_EQ(catalog.identify({"new", "New"}).identifier, "fresh");
    EXPECT_EQ(DesktopEntry::read(late, QLocale("ru_RU"))->name(), "Свежий");
}

TEST_F(DesktopEntriesTest, TheProgramsAreInTheOrderOfTheLanguageAsked)
{
    const QStringList names{"XTerm", "aardvark", "picom", "Éditeur", "Ёлка", "Архив", "10 Notes", "9 Notes"};
    // The files are named by index, so that reading them in file order would give the unsorted
    // list above.
    for (qsizetype index = 0; index < names.size(); ++index)
        writeEntry(QString("apps/%1").arg(index), "Name=" + names[index].toUtf8());
    const SystemApplicationCatalog catalog({folder.filePath("apps")});
    // Numbers go by value, 9 before 10, and case and accents do not separate words: "Éditeur"
    // falls between "aardvark" and "picom". By code point Ё (U+0401) would precede А (U+0410), but
    // both languages want "Архив" first. Russian moves the Cyrillic names ahead of the Latin ones.
    const std::pair<QLocale, QStringList> orders[] = {
        {QLocale("en"), {"9 Notes", "10 Notes", "aardvark", "Éditeur", "picom", "XTerm", "Архив", "Ёлка"}},
        {QLocale("ru"), {"9 Notes", "10 Notes", "Архив", "Ёлка", "aardvark", "Éditeur", "picom", "XTerm"}}};
    for (const auto& [locale, expected] : orders) {
        QStringList listed;
        for (const InstalledApplication& app : catalog.applications(locale))
            listed << app.application.displayName;
        EXPECT_EQ(listed, expected) << locale.name().toStdString();
    }
}

TEST_F(DesktopEntriesTest, TheAutostartEntryStartsAProgramWithAnAwkwardPath)
{
    // The path holds characters that Exec must quote or escape. The script writes its argument
    // count, so "0" shows that the path arrived whole, with nothing split off as an argument.
    const QString program = write("a \"b\" $HOME `c` \\d 'e'/run", "#!/bin/sh\necho $# > \"$MARKER\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    SystemLoginItemBridge bridge(program, folder.filePath("config"));
    EXPECT_EQ(bridge.status(), LoginItemStatus::notRegistered);
    ASSERT_TRUE(bridge.registerItem());
    EXPECT_EQ(bridge.status(), LoginItemStatus::enabled);

    const QString name = "config/autostart/app.quillory.Quillory.desktop";
    // Launched by gio, so that the quoting is judged by another reader of desktop entries than our
    // own.
    testDesktop().start("gio", {"launch", folder.filePath(name)}, {{"MARKER", folder.filePath("ran")}});
    EXPECT_TRUE(waitUntil([&] { return readFile(folder.filePath("ran")) == "0\n"; }));
    // A single % would begin a field code in Exec, so it is doubled.
    EXPECT_EQ(DesktopEntry::escapedCommand("/100%/run"), "\"/100%%/run\"");

    // Saved so that each switch below is added to the original entry and tested by itself.
    const QByteArray entry = readFile(folder.filePath(name)).value();
    QFile::remove(program);
    // The entry is still there, but without its program it does not count as registered.
    EXPECT_EQ(bridge.status(), LoginItemStatus::notRegistered);
    for (const char* switchedOff : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        write(name, entry + switchedOff);
        // The program is still missing here, so being switched off is reported ahead of that.
        EXPECT_EQ(bridge.status(), LoginItemStatus::requiresApproval);
    }
    EXPECT_TRUE(bridge.unregisterItem());
    EXPECT_EQ(bridge.status(), LoginItemStatus::notRegistered);

    EXPECT_EQ(SystemLoginItemBridge("", folder.path()).status(), LoginItemStatus::notFound);
    // The configuration folder is a regular file here, so no autostart folder can be made in it.
    EXPECT_FALSE(SystemLoginItemBridge(program, write("file", "")).registerItem());
}

} // namespace
} // namespace quillory
