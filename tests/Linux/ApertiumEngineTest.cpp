#include "Linux/Engines/ApertiumEngine.h"
#include "support/PrivateDesktop.h"
#include "support/ScriptedCommand.h"
#include "support/Testing.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>

namespace quillory {
namespace {

using Status = LanguageAvailability::Status;

// The arguments are taken by value because a coroutine can be suspended after its caller's
// temporaries are gone. The engine is itself a temporary here, so the session has to work without
// it.
Task<QString> translate(QString text, LanguageCode source, LanguageCode target, std::stop_token stop = {})
{
    const auto session = ApertiumEngine().makeSession(source, target);
    co_return co_await session->translate(text, stop);
}

/// An engine whose modes are the test's own pipelines.
class OwnModes {
public:
    OwnModes()
    {
        QDir(m_folder.path()).mkdir("modes");
        m_environment.set("APERTIUM_DATADIR", m_folder.path());
    }

    // A mode file is one line of shell. The default, cat, hands the text back unchanged.
    void add(const QString& mode, const QByteArray& pipeline = "cat") const
    {
        ASSERT_TRUE(writePrivateFile(m_folder.filePath("modes/" + mode + ".mode"), pipeline + '\n'));
    }

private:
    // Declared before m_environment, so the folder is removed only after m_environment has been
    // destroyed.
    QTemporaryDir m_folder;
    ScopedEnvironment m_environment;
};

TEST(ApertiumEngine, KeepsParagraphsAndPunctuationAndLeavesUnknownWordsUnmarked)
{
    // Characters such as ^, $, [ ], < > and the backslash have a meaning in Apertium's stream
    // format or in the shell, and must come through as they are. The word zorblax is unknown and
    // appears without the asterisk that Apertium puts before such words.
    EXPECT_EQ(await(translate("Hello, \"world\"!\n\nThe zorblax is red: $(id) [5] <b> ^\\", {"en"}, {"es"})),
              "Hola, \"mundo\"!\n\nEl zorblax es rojo: $(id) [5] <b> ^\\");
    EXPECT_EQ(await(translate("El niño duerme.", {"es"}, {"en"})), "The boy sleeps.");
}

TEST(ApertiumEngine, KnowsEachDirectionOnItsOwnAndNeverChains)
{
    const OwnModes modes;
    modes.add("eng-spa");
    modes.add("es-fr");
    // Mode names may use codes of three letters or of two. The file eng-spa serves only English to
    // Spanish, so the way back is supported but not installed. English to French stays unsupported
    // even though Spanish could link the two modes.
    const std::tuple<const char*, const char*, Status> cases[] = {
        {"en", "es", Status::installed}, {"es", "en", Status::supported},   {"es", "fr", Status::installed},
        {"nb", "sv", Status::supported}, {"en", "fr", Status::unsupported}, {"en", "ru", Status::unsupported},
    };
    ApertiumEngine engine;
    for (const auto& [source, target, status] : cases)
        EXPECT_EQ(await(engine.status({source}, {target}, {})), status) << source << '>' << target;
    // One direction that is not installed is enough to bring the whole pair down to supported.
    EXPECT_EQ(await(engine.pairStatus(TranslationLanguage::english, TranslationLanguage::spanish, {})),
              Status::supported);
}

TEST(ApertiumEngine, AStageThatCrashesOrSaysNothingIsAFailure)
{
    const OwnModes modes;
    // The failing stage is not the last one. A shell normally reports the status of the last
    // command, here a cat that succeeds, so the failure has to be noticed in another way.
    modes.add("eng-spa", "stage | cat");
    // The first script ends well but says nothing. The second dies after printing Half, and that
    // part must not pass for a translation.
    for (const char* script : {"cat >/dev/null", "cat >/dev/null; printf Half; kill -KILL $$"}) {
        const ScriptedCommand stage("stage", script);
        EXPECT_TRUE(errorOf<OnDeviceTranslationError>(translate("Hello", {"en"}, {"es"}))) << script;
    }
    const ScriptedCommand stage("stage", "cat");
    EXPECT_EQ(await(translate("Hello", {"en"}, {"es"})), "Hello");
}

TEST(ApertiumEngine, CancellingEndsThePipeline)
{
    const OwnModes modes;
    modes.add("eng-spa", "cat | stage");
    // With exec, sleep takes over the shell's process, so the ID noted by $$ is that of the stage
    // that hangs.
    const ScriptedCommand stage("stage", "echo $$ >\"$NOTES\"; exec sleep 100");
    std::stop_source source;
    const Outcome translation(translate("Hello", {"en"}, {"es"}, source.get_token()));
    // The note proves that the stage is running. Cancelling earlier might find no process to end,
    // and the last check would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return !stage.notes().isEmpty(); }));

    source.request_stop();
    EXPECT_TRUE(translation.error<CancellationError>());
    EXPECT_TRUE(waitUntil([&] { return !isProcessAlive(stage.notes()); }));
}

// Plays PackageKit for the engine: it hands out transactions, notes the calls made on them and
// sends the signals that carry the results. A test steers it through offersPackage and onInstall
// and reads calls afterwards.
class PackageKitStandIn final : public QDBusVirtualObject {
public:
    static constexpr auto name = "org.freedesktop.PackageKit";

    explicit PackageKitStandIn(const QString& address) : m_bus(QDBusConnection::connectToBus(address, name))
    {
        // Registering for all paths below the root brings in the calls on every transaction,
        // without an object for each.
        m_bus.registerVirtualObject("/", this, QDBusConnection::SubPath);
        m_bus.registerService(name);
    }
    ~PackageKitStandIn() override { QDBusConnection::disconnectFromBus(name); }

    // An exit of 1 reports success; the test uses 2 for a refusal. The second number is the
    // running time.
    void finish(uint exit) const { announce("Finished", {exit, 0U}); }
    void quit() { m_bus.unregisterService(name); }

    bool offersPackage = true;
    // Called without a check when InstallPackages arrives, so it must be set before a test lets
    // the engine get that far.
    std::function<void()> onInstall;
    QStringList calls;

private:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        // Runs answer in the thread that this object lives in, where the test also reads and
        // clears calls. Returning true tells Qt that the message is taken care of, so answer has
        // to send the reply itself.
        QMetaObject::invokeMethod(this, [this, message] { answer(message); });
        return true;
    }

    void answer(const QDBusMessage& call)
    {
        if (call.member() == "CreateTransaction") {
            // The path grows with each transaction, /transaction1 and then /transaction11, so a
            // signal of an earlier one cannot be taken for the current one's.
            m_transaction += '1';
            m_bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(m_transaction))));
            return;
        }
        const QString subject = call.arguments().last().toStringList().join(' ');
        calls.append(call.member() + ' ' + call.signature() + ' ' + subject);
        // The reply goes out before the signals, as the call only starts the work and Finished
        // ends it.
        m_bus.send(call.createReply());
        if (call.member() == "Resolve") {
            if (offersPackage)
                announce("Package", {2U, subject + ";1.0;all;debian", "A pair"});
            finish(1);
        } else if (call.member() == "InstallPackages") {
            onInstall();
        }
    }

    void announce(const QString& signal, const QVariantList& arguments) const
    {
        QDBusMessage message =
            QDBusMessage::createSignal(m_transaction, QString(name) + ".Transaction", signal);
        message.setArguments(arguments);
        m_bus.send(message);
    }

    QDBusConnection m_bus;
    QString m_transaction = "/transaction";
};

TEST(ApertiumEngine, PreparingAPackAsksPackageKit)
{
    const QString bus = testDesktop().environment().value("DBUS_SESSION_BUS_ADDRESS");
    ScopedEnvironment environment;
    environment.set("DBUS_SYSTEM_BUS_ADDRESS", bus);
    const OwnModes modes;
    const auto session = ApertiumEngine().makeSession({"it"}, {"es"});
    const auto fails = [&] {
        return errorOf<OnDeviceTranslationError>(session->prepareTranslation({})).has_value();
    };

    EXPECT_TRUE(fails()) << "no PackageKit";

    PackageKitStandIn packageKit(bus);
    packageKit.offersPackage = false;
    EXPECT_TRUE(fails()) << "no such package";

    packageKit.offersPackage = true;
    packageKit.onInstall = [&] { packageKit.finish(2); };
    EXPECT_TRUE(fails()) << "refused";

    // The daemon reports success, but no mode has appeared, and that still counts as a failure.
    packageKit.onInstall = [&] { packageKit.finish(1); };
    EXPECT_TRUE(fails()) << "installed, but without the mode";

    packageKit.calls.clear();
    packageKit.onInstall = [&] {
        modes.add("ita-spa");
        packageKit.finish(1);
    };
    EXPECT_FALSE(fails());
    // Resolving and installing are separate transactions, and each gets its own hints. The package
    // is named spa-ita although the wanted mode is ita-spa. In the signatures, t is a 64-bit
    // number and as a list of strings.
    EXPECT_THAT(packageKit.calls,
                testing::ElementsAre("SetHints as interactive=true", "Resolve tas apertium-spa-ita",
                                     "SetHints as interactive=true",
                                     "InstallPackages tas apertium-spa-ita;1.0;all;debian"));

    // The daemon leaves the bus without sending Finished, so the preparation must end when the
    // service's name disappears, or it would wait forever.
    packageKit.onInstall = [&] { packageKit.quit(); };
    const auto other = ApertiumEngine().makeSession({"sv"}, {"da"});
    EXPECT_TRUE(errorOf<OnDeviceTranslationError>(other->prepareTranslation({}))) << "the daemon quit";
}

} // namespace
} // namespace quillory
