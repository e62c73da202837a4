/*
 * Checks the program's tray icon and menu over both ways in which a Linux desktop can host them.
 * For XEmbed a real tray runs, and TrayTest judges it by the pixels of a screenshot and by the
 * windows that open. For StatusNotifier, Watcher plays the desktop: it records who registers, then
 * reads and operates the menu over D-Bus. In both cases the host may start before or after the
 * program, and the tests cover either order.
 */
#include "Support/Files.h"
#include "support/OtherPrograms.h"
#include "support/RunningProgram.h"
#include "support/Testing.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>

namespace quillory {
namespace {

/// The desktop's side of the StatusNotifier protocol.
class Watcher final : public QDBusVirtualObject {
public:
    // A connection of its own to the private desktop's bus is needed, since the default session
    // bus of the test process may be another one. The object is registered before the name, so
    // whoever sees the name can already call it.
    explicit Watcher(const PrivateDesktop& desktop)
        : m_bus(QDBusConnection::connectToBus(desktop.environment().value("DBUS_SESSION_BUS_ADDRESS"),
                                              "watcher"))
    {
        m_bus.registerVirtualObject("/StatusNotifierWatcher", this);
        m_bus.registerService("org.kde.StatusNotifierWatcher");
    }
    ~Watcher() override { QDBusConnection::disconnectFromBus("watcher"); }

    // The name is filled in by handleMessage once the program has registered; until then there is
    // nobody to call.
    bool hasItem() const { return !m_item.isEmpty(); }

    QVariantList call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(m_item, path, interface, method);
        message.setArguments(arguments);
        // The call is sent without blocking and its reply is polled for. An error reply counts as
        // finished too, so it is left to the callers to judge the arguments.
        const QDBusPendingCall pending = m_bus.asyncCall(message);
        EXPECT_TRUE(waitUntil([&] { return pending.isFinished(); }));
        return pending.reply().arguments();
    }

    struct MenuItem {
        // A label that isn't in the menu yields this default. It can't be 0, which is the number
        // of the menu's root.
        int number = -1;
        QVariantMap properties;
    };

    /// Opens the menu as a panel would: its items and theirs, by their labels.
    QMap<QString, MenuItem> openMenu() const
    {
        // Announcing the opening first gives the program the chance to bring the menu up to date
        // before it is read.
        callMenu("AboutToShow", {0});
        QMap<QString, MenuItem> items;
        // Asks for everything below the root 0: a depth of -1 means all levels, and the empty list
        // means all properties. The reply holds a revision and then the layout, hence value(1).
        collect(callMenu("GetLayout", {0, -1, QStringList()}).value(1).value<QDBusArgument>(), items);
        return items;
    }
    void choose(const QString& label) const
    {
        // The number is looked up in a freshly opened menu, because numbers from an earlier layout
        // may no longer hold. The types count as well: the protocol wants a variant for the data
        // and an unsigned timestamp.
        callMenu("Event",
                 {openMenu().value(label).number, "clicked", QVariant::fromValue(QDBusVariant(0)), 0U});
    }

private:
    QString introspect(const QString&) const override
    {
        return R"(<interface name="org.kde.StatusNotifierWatcher">
            <property name="IsStatusNotifierHostRegistered" type="b" access="read"/></interface>)";
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        // The one property on offer says that a host is present, so any Get can be answered with
        // true.
        if (message.member() == "Get")
            return bus.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
        if (message.member() != "RegisterStatusNotifierItem")
            return false;
        // The sender's own bus name is kept rather than the argument of the call, which may be an
        // object path instead of a name.
        m_item = message.service();
        return bus.send(message.createReply());
    }
    QVariantList callMenu(const QString& method, const QVariantList& arguments) const
    {
        return call("/MenuBar", "com.canonical.dbusmenu", method, arguments);
    }
    // Walks the tree depth first. A node is its number, its properties and its children, each
    // child wrapped in a variant. Items are keyed by label, and a later one replaces an earlier
    // one with the same label.
    static void collect(const QDBusArgument& node, QMap<QString, MenuItem>& items)
    {
        MenuItem item;
        QVariantList children;
        node.beginStructure();
        node >> item.number >> item.properties >> children;
        node.endStructure();
        items.insert(item.properties.value("label").toString(), item);
        for (const QVariant& child : children)
            collect(child.value<QDBusArgument>(), items);
    }

    QDBusConnection m_bus;
    QString m_item;
};

struct TrayTest : testing::Test {
    /// Whether the dark rim of the mark, or the red dot, shows on the tray's light ground.
    bool trayShows(const std::function<bool(QRgb)>& matches) const
    {
        return waitUntil([&] {
            const auto tray = desktop.x().window("trayer");
            // A tray without an icon is narrower than this, so there is nothing to look at yet.
            if (!tray || tray->geometry.width() < 20)
                return false;
            const QImage image =
                desktop.x().screenshot().copy(tray->geometry).convertToFormat(QImage::Format_RGB32);
            // This format takes four bytes per pixel and so has no padding at the end of a row,
            // which lets the whole image be read as one array. Its alpha is always 255, as in the
            // values that qRgb makes.
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
            return std::any_of(pixels, pixels + image.width() * image.height(), matches);
        });
    }
    // Leaves out pure black and the light ground. The red of the dot has a gray value of 124, so
    // the dot isn't taken for the rim.
    static bool isRim(QRgb pixel) { return qGray(pixel) > 10 && qGray(pixel) < 70; }
    static bool isDot(QRgb pixel) { return pixel == qRgb(255, 59, 48); }

    bool showsMenu() const
    {
        return waitUntil([&] {
            const QList<XWindow> windows = desktop.x().windows();
            // A pop-up menu bypasses the window manager, hence the override-redirect flag. The
            // height keeps out small windows of the same kind, and the HUD must not be open at the
            // same time.
            return !program.hud() && std::ranges::any_of(windows, [&](const XWindow& window) {
                return window.pid == program.process().pid() && window.isOverrideRedirect &&
                       window.geometry.height() > 100;
            });
        });
    }
    bool showsHUD() const
    {
        return waitUntil([&] { return program.hud() && desktop.x().focusedWindow() == program.hud()->id; });
    }

    // A point on the screen that lies on the icon when it is the tray's first.
    const QPoint icon{12, 12};
    RunningProgram program;
    PrivateDesktop& desktop = program.desktop;
};

TEST_F(TrayTest, AnXEmbedTrayThatStartsLateGetsTheItemAndItsMenuTranslatesTheSelection)
{
    program.providers.translations["good morning"] = "доброе утро";
    program.launch();
    // The tray starts after the program, which therefore has to notice it and dock its icon later.
    startXEmbedTray(desktop);
    ASSERT_TRUE(trayShows(isRim));
    openGtkEditor(desktop, "good morning");
    selectAll(desktop, "good morning");

    desktop.click(icon);
    ASSERT_TRUE(showsMenu());
    // Nothing is highlighted at first, so two steps down reach the second entry that can be
    // chosen, and below one step up wraps round to the last, which quits.
    desktop.press("Down Down Return");
    program.waitForPhase(DiagnosticEvent::Phase::result);
    program.closeHUD();

    desktop.click(icon, 3);
    ASSERT_TRUE(showsMenu());
    desktop.press("Up Return");
    EXPECT_EQ(program.process().wait(), 0);
}

TEST_F(TrayTest, AClickOpensTheInputUntilAPasswordFieldLightsTheDot)
{
    program.preferences["settings.menuBarClickAction"] = "openInput";
    startXEmbedTray(desktop);
    program.launch();
    ASSERT_TRUE(trayShows(isRim));
    desktop.click(icon);
    ASSERT_TRUE(showsHUD());
    program.closeHUD();

    // With a password field in focus the same click must open the menu, although the setting still
    // asks for the input.
    openGtkLogin(desktop, "secret");
    ASSERT_TRUE(trayShows(isDot));
    desktop.click(icon);
    EXPECT_TRUE(showsMenu());
}

struct StatusNotifierTest : TrayTest, testing::WithParamInterface<bool> {};

TEST_P(StatusNotifierTest, TheDesktopDrawsAMenuThatIsFreshAtEachOpening)
{
    program.preferences["settings.menuBarClickAction"] = "openInput";
    const bool startsLate = GetParam();
    // The program starts on one side of the watcher's construction or the other. Started first, it
    // has to wait for the service to appear; started second, it finds it there.
    if (startsLate)
        program.launch();
    const Watcher watcher(desktop);
    if (!startsLate)
        program.launch();
    ASSERT_TRUE(waitUntil([&] { return watcher.hasItem(); }));

    desktop.open("shell", "xterm", {"-T", "shell", "-e", "cat"});
    // A terminal's item stands for every terminal, whichever way it goes.
    const QString exclusion = "Disable Shortcuts in Terminals";
    EXPECT_TRUE(waitUntil([&] { return watcher.openMenu().contains(exclusion); }));
    // Choosing the same entry twice switches the exclusion on and then off again. Each time the
    // hot keys, the check mark and the saved preferences have to agree.
    for (const bool isExcluded : {true, false}) {
        watcher.choose(exclusion);
        program.waitForEvent([&](const DiagnosticEvent& event) {
            return event.hotKeySnapshot && event.hotKeySnapshot->frontmostExcluded == isExcluded;
        });
        EXPECT_EQ(watcher.openMenu().value(exclusion).properties.value("toggle-state"), int(isExcluded));
        // The file is polled because it may be written a little after the event.
        EXPECT_TRUE(waitUntil([&] {
            return readFile(program.preferencesPath())->contains("com.apple.Terminal") == isExcluded;
        }));
    }
    watcher.choose("Swap Languages");
    EXPECT_TRUE(waitUntil([&] { return watcher.openMenu().contains("EN ⇄ RU  ·  Google"); }));
    // Of two items with one label the second language's, which come last, are kept.
    const QMap<QString, Watcher::MenuItem> items = watcher.openMenu();
    // After the swap the second language is Russian, so its radio item is on and the one for
    // English is off.
    for (const auto& [language, state] : {std::pair("Russian", 1), std::pair("English", 0)}) {
        EXPECT_EQ(items.value(language).properties.value("toggle-type"), "radio") << language;
        EXPECT_EQ(items.value(language).properties.value("toggle-state"), state) << language;
    }

    // Activate is what a panel sends for a plain click, here with the coordinates 0, 0. With the
    // setting above it opens the input instead of the menu.
    watcher.call("/StatusNotifierItem", "org.kde.StatusNotifierItem", "Activate", {0, 0});
    EXPECT_TRUE(showsHUD());
}

// Bool runs the test with false and then true; the names say when the watcher starts relative to
// the program.
INSTANTIATE_TEST_SUITE_P(Watcher, StatusNotifierTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Late" : "Early"; });

} // namespace
} // namespace quillory
