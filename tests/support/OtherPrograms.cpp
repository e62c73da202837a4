/*
 * Starts real GTK, Tk, Qt and Chromium programs on a PrivateDesktop and reads and sets X
 * selections there from outside, through xclip and helpers of the tests' own. An opener builds the
 * program's text or arguments, picks its environment and hands over to PrivateDesktop::open(),
 * which waits for the keyboard. The Tk programs are then followed through files in the desktop's
 * home that are named after the window's title, so the XWindow an opener returned is also the key
 * to its files. Whatever takes time is polled for, and a wait in vain throws.
 */
#include "support/OtherPrograms.h"

#include "Support/Files.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <stdexcept>
#include <unistd.h>

namespace quillory {

namespace {

// The helper program lies beside the running test executable, so an application object must exist
// before this is called.
QString qtEditor()
{
    return QCoreApplication::applicationDirPath() + "/qt-editor";
}

/// Where a program of the tests keeps the files by which it is followed and told what to do.
QString filesOf(const PrivateDesktop& desktop, const QString& title)
{
    // This must name the same path as `files` in tkProgram, which joins HOME and the title. The
    // title holds a UUID, so two Tk programs on one desktop do not share their files.
    return desktop.home() + '/' + title;
}

/// The start of a Tk program: its window, with the title and the class that are its first two arguments, and
/// follow(), which logs every key that reaches a widget and keeps the program busy from F12 on until it is
/// woken. Closed, it quits at once, once the server has what it was asked for before, as its copy.
const QString tkProgram = R"(
import os, sys, time, tkinter
window = tkinter.Tk(className=sys.argv[2])
window.title(sys.argv[1])
# Asking where the pointer is waits for the server, and so for what was sent before.
window.protocol("WM_DELETE_WINDOW", lambda: (window.winfo_pointerx(), os._exit(0)))
files = os.path.join(os.environ["HOME"], sys.argv[1])
def follow(widget):
    keys = open(files + ".keys", "a", buffering=1)
    widget.bindtags(("keys",) + widget.bindtags())
    widget.bind_class("keys", "<KeyPress>", lambda event: keys.write(event.keysym + "\n"))
    def work(event):
        open(files + ".busy", "w").close()
        while not os.path.exists(files + ".awake"):
            time.sleep(0.01)
        os.remove(files + ".busy")
        os.remove(files + ".awake")
        return "break"
    widget.bind("<F12>", work)
)";

/// Opens a Tk program that begins with tkProgram, under a title of its own, so that its window is not taken
/// for another's.
XWindow openTkProgram(PrivateDesktop& desktop, const QString& name, const QString& program,
                      const QStringList& arguments)
{
    const QString title = name + ' ' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // After -c, Python counts its arguments from 1: the title is sys.argv[1], the name
    // sys.argv[2], and the caller's own arguments begin at sys.argv[3].
    return desktop.open(title, "/usr/bin/python3", QStringList{"-c", program, title, name} + arguments);
}

// Runs xclip anew at each poll and compares all of its output. An empty text would match at once,
// as paste() also gives nothing when there is no owner.
void waitForSelection(const PrivateDesktop& desktop, const QString& selection, const QString& text)
{
    if (!pollUntil([&] { return paste(desktop, "UTF8_STRING", selection) == text.toUtf8(); }))
        throw std::runtime_error(selection.toStdString() + " never held " + text.toStdString());
}

} // namespace

XWindow openGtkEditor(PrivateDesktop& desktop, const QString& text)
{
    // There is one note.txt to a desktop, so a second editor on it overwrites the file of the
    // first.
    QFile file(desktop.home() + "/note.txt");
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write the editor's file");
    // Closing flushes what is still buffered, so that the editor finds the whole text.
    file.close();
    // Without the switch, a Mousepad that is already running could be given the file instead, and
    // the process started here would end.
    return desktop.open("Mousepad", "mousepad", {"--disable-server", file.fileName()});
}

XWindow openGtkLogin(PrivateDesktop& desktop, const QString& password, bool isOnAccessibilityBus,
                     const QString& mask)
{
    // The program name is set before Gtk is imported, because GTK takes the window's class from it
    // when it is initialised. An empty mask leaves GTK's own character in place.
    const QString program = R"(
import gi, sys
gi.require_version("Gtk", "3.0")
from gi.repository import GLib
GLib.set_prgname("login")
from gi.repository import Gtk
form = Gtk.Box()
password = Gtk.Entry(text=sys.argv[1], visibility=False)
if sys.argv[2]:
    password.set_invisible_char(sys.argv[2])
form.add(password)
form.add(Gtk.Entry(text="user name"))
window = Gtk.Window(title="gtk-login", child=form)
window.show_all()
Gtk.main()
)";
    PrivateDesktop::Variables variables;
    // Keeps GTK 3 from loading its bridge to the accessibility bus.
    if (!isOnAccessibilityBus)
        variables["NO_AT_BRIDGE"] = "1";
    return desktop.open("gtk-login", "/usr/bin/python3", {"-c", program, password, mask}, variables);
}

XWindow openTkLogin(PrivateDesktop& desktop, const QString& password, const QString& mask,
                    bool exportsSelection)
{
    // The binding for Ctrl+A ends in "break", since select_range() returns None; that stops Tk's
    // own binding, which would move the cursor instead. sys.argv[5] decides both whether the
    // selection is exported and, if it is not, that all is selected from the start.
    const QString program = tkProgram + R"(
tkinter.Label(window, text="Password").pack()
field = tkinter.Entry(window, show=sys.argv[4], exportselection=sys.argv[5] == "1")
field.insert(0, sys.argv[3])
field.pack()
field.focus_set()
follow(field)
field.bind("<Control-a>", lambda event: field.select_range(0, "end") or "break")
if sys.argv[5] == "0":
    field.select_range(0, "end")
window.mainloop()
)";
    return openTkProgram(desktop, "tk-login", program, {password, mask, exportsSelection ? "1" : "0"});
}

XWindow openTkEditor(PrivateDesktop& desktop, const QString& text, bool isSelected)
{
    // A Tk text box ends in a newline of its own, so the selection stops one character before the
    // end and covers just the given text.
    const QString program = tkProgram + R"(
editor = tkinter.Text(window, exportselection=False)
editor.insert("1.0", sys.argv[3])
editor.pack()
editor.focus_set()
follow(editor)
if sys.argv[4] == "1":
    editor.tag_add("sel", "1.0", "end - 1 char")
window.mainloop()
)";
    return openTkProgram(desktop, "tk-editor", program, {text, isSelected ? "1" : "0"});
}

// The log is line-buffered, so a key can be read as soon as it is handled. Modifiers count as
// keys, so that "ctrl+a" gives Control_L and a, and so does the F12 of keepBusy(), because the
// logging tag comes before the widget's own bindings. With no log there yet, the list is empty.
QStringList keysPressedIn(const PrivateDesktop& desktop, const XWindow& tkProgram)
{
    return QString::fromUtf8(readFile(filesOf(desktop, tkProgram.title) + ".keys").value_or(""))
        .split('\n', Qt::SkipEmptyParts);
}

void keepBusy(PrivateDesktop& desktop, const XWindow& tkProgram)
{
    desktop.press("F12");
    // The handler creates this file right before it starts to loop, so from here on the program
    // handles no further events. The press reaches whatever has the focus, which must be this
    // program.
    if (!waitUntil([&] { return QFileInfo::exists(filesOf(desktop, tkProgram.title) + ".busy"); }))
        throw std::runtime_error("the program never got busy");
}

// Only the file's existence counts, so it is empty. The program looks for it every 10 ms and then
// removes both files; this returns without waiting for that.
void wakeUp(const PrivateDesktop& desktop, const XWindow& tkProgram)
{
    if (!writePrivateFile(filesOf(desktop, tkProgram.title) + ".awake", {}))
        throw std::runtime_error("cannot wake the program");
}

XWindow openWebLogin(PrivateDesktop& desktop, const QString& password, bool isOnAccessibilityBus)
{
    QTemporaryDir folder(desktop.home() + "/chromium-XXXXXX");
    // The folder object dies when this function returns, while Chromium still reads the page and
    // writes its profile. The folder goes with the desktop's home instead.
    folder.setAutoRemove(false);
    const QString page = folder.filePath("login.html");
    // Its own title, so that its window is not taken for another's.
    const QString title = QFileInfo(folder.path()).fileName();
    const QString form = R"(<!doctype html><title>%1</title>
<input type="password" value="%2" autofocus><input type="text" value="user name">)";
    // Escaping keeps a quote in the password from ending the value attribute. Both arguments are
    // filled in by one call, so a "%1" within the password is left as it is.
    if (!makePrivateFolder(folder.filePath("profile")) ||
        !writePrivateFile(page, form.arg(title, password.toHtmlEscaped()).toUtf8()))
        throw std::runtime_error("cannot write the web page");

    // Without a password store of its own it would ask the keyring for one, and that prompt takes the
    // keyboard. It joins the bus only if accessibility is on as it starts, and shows its pages there only
    // with the renderer's switch; that switch alone leaves it off the bus.
    QStringList arguments{"--password-store=basic",
                          "--no-first-run",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--disable-sync",
                          "--force-renderer-accessibility",
                          "--user-data-dir=" + folder.filePath("profile")};
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        arguments << "--no-sandbox";
    PrivateDesktop::Variables variables;
    if (isOnAccessibilityBus)
        variables["ACCESSIBILITY_ENABLED"] = "1";
    return desktop.open(title + " - Chromium", "chromium", arguments << QUrl::fromLocalFile(page).toString(),
                        variables);
}

void startXEmbedTray(PrivateDesktop& desktop)
{
    desktop.start("trayer", QString("--edge top --align left --widthtype request --height 24").split(' '));
    // The owner of this selection is the tray of screen 0, and tray icons look for it there, so
    // the tray can take icons from then on.
    if (!waitUntil([&] { return desktop.x().hasSelectionOwner("_NET_SYSTEM_TRAY_S0"); }))
        throw std::runtime_error("the tray never started");
}

XWindow openQtProgram(PrivateDesktop& desktop, const QString& mode, const QString& text,
                      bool isOnAccessibilityBus)
{
    // Replaces for this one program any ASAN_OPTIONS that the desktop passed on, and turns the
    // leak check off.
    PrivateDesktop::Variables variables{{"ASAN_OPTIONS", "detect_leaks=0"}};
    // The first variable turns Qt's accessibility on without being asked by the bus. Otherwise the
    // session bus address leads nowhere, so the program cannot reach the accessibility bus through
    // it, nor anything else on the session bus.
    if (isOnAccessibilityBus)
        variables["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
    else
        variables["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent";
    return desktop.open("qt-" + mode, qtEditor(), {mode, text}, variables);
}

void selectAll(PrivateDesktop& desktop, const QString& text)
{
    // An editor shows its window before it has loaded its file.
    const bool isSelected = pollUntil([&] {
        // Pressed again at each poll, since a press that comes before the text has loaded selects
        // too little. The selection must equal the whole text, final newline included.
        desktop.press("ctrl+a");
        return paste(desktop, "UTF8_STRING", "primary") == text.toUtf8();
    });
    if (!isSelected)
        throw std::runtime_error("could not select " + text.toStdString());
}

TestProcess& ownSelection(PrivateDesktop& desktop, const QString& selection, const QString& text)
{
    // With bash -c the first argument after the script is $0 and the next $1, so neither text nor
    // selection needs quoting. printf %s adds no newline. Thanks to exec and -quiet, which keeps
    // xclip in the foreground, the returned process is the owner itself, and ending it gives the
    // selection up.
    TestProcess& owner = desktop.start(
        "bash", {"-c", R"(exec xclip -quiet -selection "$0" < <(printf %s "$1"))", selection, text});
    waitForSelection(desktop, selection, text);
    return owner;
}

TestProcess& ownRichClipboard(PrivateDesktop& desktop, const QString& text)
{
    TestProcess& owner = desktop.start(qtEditor(), {"clipboard", text}, {{"ASAN_OPTIONS", "detect_leaks=0"}});
    // Waits for the plain text alone; richClipboard() is what throws if another format is missing.
    waitForSelection(desktop, "clipboard", text);
    return owner;
}

TestProcess& startClipboardManager(PrivateDesktop& desktop, bool takesEachCopyOver)
{
    TestProcess& manager = desktop.start(QCoreApplication::applicationDirPath() + "/clipboard-manager",
                                         takesEachCopyOver ? QStringList{"--takes-over"} : QStringList{});
    // Any owner of this selection ends the wait, so an earlier manager on the same desktop would
    // be taken for this one.
    if (!pollUntil([&] { return desktop.x().hasSelectionOwner("CLIPBOARD_MANAGER"); }))
        throw std::runtime_error("the clipboard manager did not start");
    return manager;
}

QByteArray paste(const PrivateDesktop& desktop, const QString& format, const QString& selection)
{
    // A reader of its own for each call. If it fails, as without an owner or in a format that is
    // not offered, the result is empty, just like that of empty data.
    TestProcess reader("xclip", {"-out", "-selection", selection, "-target", format}, desktop.environment());
    return reader.wait() == 0 ? reader.output() : QByteArray();
}

QByteArrayList richClipboard(const PrivateDesktop& desktop)
{
    QByteArrayList digests;
    // The order is fixed, so two lists taken at different times can be compared entry by entry. A
    // format without data throws rather than adding the digest of nothing.
    for (const char* format : {"UTF8_STRING", "text/html", "text/uri-list", "image/png"}) {
        const QByteArray data = paste(desktop, format);
        if (data.isEmpty())
            throw std::runtime_error(std::string("the clipboard lacks ") + format);
        digests << QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
    }
    return digests;
}

} // namespace quillory
