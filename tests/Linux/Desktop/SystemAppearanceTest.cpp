/*
 * Checks how darkness and reduced motion are read from three sources: a settings manager's
 * XSETTINGS property, GTK's settings.ini and the settings portal on the session bus. The parser is
 * tested on bytes alone. The other tests put a source in place on the private desktop, change it
 * while a SystemAppearance is alive, and poll, since changes arrive as events. They share that
 * desktop, so what they add is taken away again by scope guards.
 */
#include "Linux/Desktop/SystemAppearance.h"
#include "Support/Files.h"
#include "support/PrivateDesktop.h"
#include "support/ScopedEnvironment.h"
#include "support/Testing.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QDataStream>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace quillory {
namespace {

// Lays out a colour, a string and an integer in the XSETTINGS format, whose first byte names the
// byte order of the rest. The integer comes last, so any cut damages it.
QByteArray encodeXSettings(const QByteArray& theme, int animations, QDataStream::ByteOrder order)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(order);
    const auto padded = [&](const QByteArray& text) {
        // Rounds up to a multiple of 4, as the format pads its strings: the 13 bytes of
        // "Net/ThemeName" take (13 + 3) / 4 * 4 = 16.
        const int size = int(text.size() + 3) / 4 * 4;
        stream.writeRawData(text.leftJustified(size, '\0').constData(), size);
    };
    const auto setting = [&](quint8 type, const QByteArray& name) -> QDataStream& {
        // The size is that of the bare name; a reader works out the padding itself.
        stream << type << quint8(0) << quint16(name.size());
        padded(name);
        // The serial of the last change ends the common part. The stream is returned so that the
        // caller can append the value, whose layout depends on the type.
        return stream << quint32(0);
    };
    stream << quint8(order == QDataStream::BigEndian) << quint8(0) << quint16(0) << quint32(1) << quint32(3);
    // A colour is four 16-bit channels, eight bytes in all. It is not in the expected hash, but
    // the parser must step over it correctly to reach the two settings behind it.
    setting(2, "Some/Colour") << quint64(0);
    setting(1, "Net/ThemeName") << quint32(theme.size());
    padded(theme);
    setting(0, "Gtk/EnableAnimations") << qint32(animations);
    return bytes;
}

TEST(XSettings, ReadsBothByteOrdersAndStopsAtDamage)
{
    const QVariantHash all{{"Net/ThemeName", "Slate"}, {"Gtk/EnableAnimations", 1}};
    for (const auto order : {QDataStream::BigEndian, QDataStream::LittleEndian}) {
        const QByteArray bytes = encodeXSettings("Slate", 1, order);
        EXPECT_EQ(XSettings::parse(bytes), all);
        // The animations value is the last four bytes, so even the longest prefix lacks one of
        // them and must not yield the setting.
        for (qsizetype size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(XSettings::parse(bytes.first(size)).contains("Gtk/EnableAnimations")) << size;
    }
}

TEST(SystemAppearance, FollowsGtksFileUntilASettingsManagerAppearsAndAgainWhenItQuits)
{
    QDir folder(testDesktop().home() + "/.config/gtk-3.0");
    folder.mkpath(".");
    const auto cleanUp = qScopeGuard([&] { folder.removeRecursively(); });
    const SystemAppearance appearance;
    const auto becomes = [&](bool isDark, bool reducesMotion) {
        return waitUntil(
            [&] { return appearance.isDark() == isDark && appearance.reducesMotion() == reducesMotion; });
    };
    // With neither a file nor a manager, the defaults are a light theme and full motion.
    EXPECT_TRUE(becomes(false, false));
    ASSERT_TRUE(
        writePrivateFile(folder.filePath("settings.ini"), "[Settings]\ngtk-enable-animations=false\n"));
    EXPECT_TRUE(becomes(false, true));

    {
        // A connection of its own, so that the end of this block acts as the manager quitting: the
        // server destroys the window and frees the selection.
        const XcbConnection manager(XcbConnection::Kind::separate);
        const xcb_window_t window = xcb_generate_id(manager.get());
        // The window is never mapped; it only owns the selection and carries the property.
        xcb_create_window(manager.get(), 0, window, manager.root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, 0, 0, nullptr);
        const auto publish = [&](const QByteArray& theme, int animations) {
            const QByteArray bytes = encodeXSettings(theme, animations, QDataStream::LittleEndian);
            const xcb_atom_t name = manager.atom("_XSETTINGS_SETTINGS");
            xcb_change_property(manager.get(), XCB_PROP_MODE_REPLACE, window, name, name, 8, bytes.size(),
                                bytes.data());
            manager.sync();
        };
        // Published before the selection is taken, so that whoever notices the new owner finds
        // settings to read.
        publish("Slate-Dark", 1);
        xcb_set_selection_owner(manager.get(), window, manager.atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
        manager.sync();
        // The manager's 1 for animations outweighs the file's false, so motion is no longer
        // reduced.
        EXPECT_TRUE(becomes(true, false));
        // The owner stays the same here, so the change of the property alone has to be noticed.
        publish("Slate", 1);
        EXPECT_TRUE(becomes(false, false));
    }
    EXPECT_TRUE(becomes(false, true));
}

TEST(SystemAppearance, FollowsGtksFileInAFolderMadeAfterItStarted)
{
    const QTemporaryDir elsewhere;
    // The desktop's own configuration folder, and one that does not exist either.
    for (const QString& configuration : {testDesktop().home() + "/.config", elsewhere.filePath("a/b")}) {
        ScopedEnvironment environment;
        environment.set("XDG_CONFIG_HOME", configuration);
        QDir folder(configuration + "/gtk-3.0");
        ASSERT_FALSE(folder.exists());
        const auto cleanUp = qScopeGuard([&] { folder.removeRecursively(); });
        const SystemAppearance appearance;
        EXPECT_FALSE(appearance.isDark());

        // For "a/b" this makes three levels at once, and the file must be noticed though none of
        // them existed when the appearance was built.
        folder.mkpath(".");
        ASSERT_TRUE(
            writePrivateFile(folder.filePath("settings.ini"), "[Settings]\ngtk-theme-name=Slate-Dark\n"));
        EXPECT_TRUE(waitUntil([&] { return appearance.isDark(); })) << configuration.toStdString();
        ASSERT_TRUE(writePrivateFile(folder.filePath("settings.ini"), "[Settings]\ngtk-theme-name=Slate\n"));
        EXPECT_TRUE(waitUntil([&] { return !appearance.isDark(); })) << configuration.toStdString();
    }
}

// Plays the settings portal: it answers ReadAll with a color-scheme of 1, which the portal defines
// as a preference for dark, and reports other calls as unhandled.
struct DarkPortal : QDBusVirtualObject {
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        const QMap<QString, QVariantMap> groups{{"org.freedesktop.appearance", {{"color-scheme", 1U}}}};
        return call.member() == "ReadAll" && bus.send(call.createReply(QVariant::fromValue(groups)));
    }
};

TEST(SystemAppearance, FollowsTheSettingsPortal)
{
    const QString path = "/org/freedesktop/portal/desktop";
    DarkPortal portal;
    // A named connection apart from the default one, so that the portal is a separate peer on the
    // bus.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal");
    const auto cleanUp = qScopeGuard([] { QDBusConnection::disconnectFromBus("portal"); });
    // The object comes before the name, so that the portal can answer as soon as it can be found.
    ASSERT_TRUE(bus.registerVirtualObject(path, &portal) &&
                bus.registerService("org.freedesktop.portal.Desktop"));

    const SystemAppearance appearance;
    EXPECT_TRUE(waitUntil([&] { return appearance.isDark(); }));
    // 2 is the preference for light. ReadAll would still answer 1, so the value has to come from
    // the signal itself.
    bus.send(QDBusMessage::createSignal(path, "org.freedesktop.portal.Settings", "SettingChanged")
             << "org.freedesktop.appearance" << "color-scheme" << QVariant::fromValue(QDBusVariant(2U)));
    EXPECT_TRUE(waitUntil([&] { return !appearance.isDark(); }));
}

} // namespace
} // namespace quillory
