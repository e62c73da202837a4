#include "Linux/Desktop/SystemKeychainClient.h"
#include "Settings/Keychain/KeychainStore.h"
#include "support/ManualBlockingClock.h"
#include "support/PrivateKeyring.h"
#include "support/ScopedEnvironment.h"
#include "support/SecretServiceStandIn.h"
#include "support/Testing.h"

#include <QDeadlineTimer>
#include <csignal>

namespace quillory {
namespace {

using Kind = KeychainStoreError::Kind;

struct Keyring : testing::Test {
    // The members, store included, are built before this body runs, so the client already exists
    // when the address is set. The tests count on it not having picked a bus by then.
    Keyring() { useBus(desktop.environment().value("DBUS_SESSION_BUS_ADDRESS")); }

    void useBus(const QString& address) { environment.set("DBUS_SESSION_BUS_ADDRESS", address); }

    QString read(ProviderID provider)
    {
        const auto key = await(store.key(provider, {}));
        return key ? key->value() : "none";
    }

    void expectEverythingToFail(ProviderID provider, Kind kind)
    {
        EXPECT_EQ(errorOf<KeychainStoreError>(store.key(provider, {})).value().kind, kind);
        EXPECT_EQ(errorOf<KeychainStoreError>(store.save(ProviderAPIKey("new"), provider, {})).value().kind,
                  kind);
        EXPECT_EQ(errorOf<KeychainStoreError>(store.deleteKey(provider, {})).value().kind, kind);
    }

    // Declared first and so destroyed last: the store goes while its bus is still there.
    PrivateDesktop desktop{{.windowManager = WindowManager::none}};
    ScopedEnvironment environment;
    KeychainStore store{std::make_shared<SystemKeychainClient>()};
};

TEST_F(Keyring, SharesItsItemsWithOtherPrograms)
{
    const PrivateKeyring keyring(desktop);
    EXPECT_EQ(read(ProviderID::deepl), "none");
    await(store.deleteKey(ProviderID::deepl, {}));

    // The outer spaces and the Cyrillic letters must survive both directions, so nothing may trim
    // the key or narrow its encoding.
    await(store.save(ProviderAPIKey(" ключ:fx "), ProviderID::deepl, {}));
    EXPECT_EQ(keyring.lookup("deepl"), " ключ:fx ");
    keyring.store("claude", "theirs");
    EXPECT_EQ(read(ProviderID::claude), "theirs");
    // Saving over an item that was stored from outside must replace what lookup finds.
    await(store.save(ProviderAPIKey("ours"), ProviderID::claude, {}));
    EXPECT_EQ(keyring.lookup("claude"), "ours");

    await(store.deleteKey(ProviderID::claude, {}));
    EXPECT_EQ(keyring.lookup("claude"), "");
    EXPECT_EQ(read(ProviderID::deepl), " ключ:fx ");
}

TEST_F(Keyring, ServesTheProvidersAtOnce)
{
    const PrivateKeyring keyring(desktop);
    KeychainStore other(std::make_shared<SystemKeychainClient>());
    const Outcome first(store.save(ProviderAPIKey("first"), ProviderID::deepl, {}));
    const Outcome second(other.save(ProviderAPIKey("second"), ProviderID::openai, {}));
    // Started before the save above it has been waited for, so "second" comes back only if one
    // client keeps its calls in order.
    const Outcome readBack(other.key(ProviderID::openai, {}));
    first.get();
    second.get();
    EXPECT_EQ(readBack.get().value().value(), "second");
    EXPECT_EQ(read(ProviderID::deepl), "first");
}

TEST_F(Keyring, IsDeniedWhileLockedAndLosesNothing)
{
    std::optional<PrivateKeyring> keyring(desktop);
    keyring->store("deepl", "kept");
    keyring->lock();
    expectEverythingToFail(ProviderID::deepl, Kind::accessDenied);
    // Nothing is stored for this provider, yet a locked keyring has to answer accessDenied here
    // too, not "no key".
    expectEverythingToFail(ProviderID::openai, Kind::accessDenied);

    // Ends the locked keyring and starts another on the same desktop. Reading "kept" then proves
    // that neither the refused save nor the refused delete changed the item.
    keyring.emplace(desktop);
    EXPECT_EQ(read(ProviderID::deepl), "kept");
}

TEST_F(Keyring, QuittingFinishesAWriteButDoesNotWaitForAKeyringThatHangs)
{
    // Cancels an operation and destroys its store at once. The timer is read after the inner
    // scope, so time spent in the store's destructor counts as well; 20 s is short enough to tell
    // a prompt end from the bus giving up at 25 s.
    const auto quitDuring = [](auto operation) {
        const QDeadlineTimer busTimeout(20s); // A call that nobody cancels is given up after 25 s.
        {
            KeychainStore quitting(std::make_shared<SystemKeychainClient>());
            std::stop_source cancellation;
            const Outcome running(operation(quitting, cancellation.get_token()));
            cancellation.request_stop();
            EXPECT_TRUE(running.template error<CancellationError>());
        }
        EXPECT_FALSE(busTimeout.hasExpired());
    };
    const auto save = [](KeychainStore& keys, const std::stop_token& stop) {
        return keys.save(ProviderAPIKey("last"), ProviderID::deepl, stop);
    };
    PrivateKeyring keyring(desktop);
    quitDuring(save);
    // The caller was told of a cancellation, but the write had to be complete by the time the
    // store was gone.
    EXPECT_EQ(keyring.lookup("deepl"), "last");

    keyring.daemon().sendSignal(SIGSTOP);
    quitDuring(save);
    quitDuring([](KeychainStore& keys, auto stop) { return keys.deleteKey(ProviderID::deepl, stop); });
    quitDuring([](KeychainStore& keys, auto stop) {
        auto reading = keys.key(ProviderID::deepl, stop);
        // Still pending after 200 ms, the read is held up by the halted keyring when the
        // cancellation comes, not cancelled before it began.
        EXPECT_FALSE(waitUntil([&] { return reading.isReady(); }, 200ms));
        return reading;
    });
    keyring.daemon().sendSignal(SIGCONT);
}

TEST_F(Keyring, GivesUpOnAKeyringThatStopsAnsweringAndUsesItAgainOnceItAnswers)
{
    PrivateKeyring keyring(desktop);
    keyring.store("deepl", "kept");
    KeychainStore impatient(std::make_shared<SystemKeychainClient>(300ms));
    keyring.daemon().sendSignal(SIGSTOP);

    // Each waits for the one before it, and is given up on in its turn. The bus alone would wait 25 s.
    const QDeadlineTimer patience(10s);
    const Outcome reading(impatient.key(ProviderID::deepl, {}));
    const Outcome saving(impatient.save(ProviderAPIKey("new"), ProviderID::deepl, {}));
    const Outcome deleting(impatient.deleteKey(ProviderID::deepl, {}));
    EXPECT_EQ(reading.error<KeychainStoreError>().value().kind, Kind::unavailable);
    EXPECT_EQ(saving.error<KeychainStoreError>().value().kind, Kind::unavailable);
    EXPECT_EQ(deleting.error<KeychainStoreError>().value().kind, Kind::unavailable);
    EXPECT_FALSE(patience.hasExpired());

    keyring.daemon().sendSignal(SIGCONT);
    // The old key shows that the save and the delete given up on above did not take effect once
    // the daemon woke.
    EXPECT_EQ(await(impatient.key(ProviderID::deepl, {})).value().value(), "kept");
    await(impatient.save(ProviderAPIKey("new"), ProviderID::deepl, {}));
    EXPECT_EQ(keyring.lookup("deepl"), "new");
}

TEST_F(Keyring, GivesACallOneTimeForTheBusAndLibsecretTogether)
{
    SecretServiceStandIn keyring(desktop);
    const auto clock = std::make_shared<ManualBlockingClock>();
    // Longer than the test runs, so that only the manual clock can end the call in time. A second time for
    // libsecret, or one kept in real time, would leave the call waiting.
    KeychainStore timed(std::make_shared<SystemKeychainClient>(1min, clock));
    const Outcome reading(timed.key(ProviderID::deepl, {}));

    // The search over the bus takes most of the time and finds an item, which libsecret then waits to read.
    ASSERT_TRUE(waitUntil([&] { return keyring.searches() == 1; }));
    // Moved only after the search has begun; otherwise the call's minute would start at 55 s
    // instead of 0.
    clock->advance(55s);
    keyring.answerSearches();
    ASSERT_TRUE(waitUntil([&] { return keyring.unansweredCalls() > 0; }));
    EXPECT_FALSE(reading.isDone());

    // 55 s and 5 s use up the one minute. If libsecret had been given a minute of its own, 55 s
    // would remain.
    clock->advance(5s);
    // At once: a time kept in real time, or the bus with its 25 s, would have taken longer.
    ASSERT_TRUE(waitUntil([&] { return reading.isDone(); }, 3s));
    EXPECT_EQ(reading.error<KeychainStoreError>().value().kind, Kind::unavailable);
}

TEST_F(Keyring, IsUnavailableWithoutABus)
{
    useBus("unix:path=/nonexistent");
    expectEverythingToFail(ProviderID::deepl, Kind::unavailable);
}

TEST_F(Keyring, NeverAsksToCreateADefaultKeyring)
{
    // The bus starts the daemon on demand, with no password and so with no keyring.
    EXPECT_EQ(read(ProviderID::deepl), "none");
    // Finding no key is a normal answer, but a save needs a keyring to go into, so it has to fail
    // without waiting for anyone to create one.
    EXPECT_EQ(
        errorOf<KeychainStoreError>(store.save(ProviderAPIKey("key"), ProviderID::deepl, {})).value().kind,
        Kind::unavailable);
}

} // namespace
} // namespace quillory
