/*
 * Runs the keychain store against a client that answers from a script, then compares the calls the
 * store made and the kind of error it ended with. The client keeps its own log, so a test sees
 * both the outcome and the path taken to it.
 */
#include "Settings/Keychain/KeychainStore.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QThread>

namespace quillory {
namespace {

using Status = KeychainStatus;
using Kind = KeychainStoreError::Kind;

/// Answers its calls with `statuses`, in order.
struct ScriptedClient final : KeychainClient {
    Match copyMatching(const KeychainQuery&, const std::stop_token&) override
    {
        return {answer("read"), data};
    }
    Status add(const KeychainQuery&, const QByteArray&, const std::stop_token&) override
    {
        return answer("add");
    }
    Status update(const KeychainQuery&, const QByteArray&, const std::stop_token&) override
    {
        return answer("update");
    }
    Status remove(const KeychainQuery&, const std::stop_token&) override { return answer("remove"); }

    // Checks that the call runs off the application's thread, then logs it. The log's length picks
    // the status, so the append has to come first. A call beyond the end of the script gets
    // `failed`.
    Status answer(const char* call)
    {
        EXPECT_NE(QThread::currentThread(), qApp->thread());
        calls.append(call);
        return statuses.value(calls.size() - 1, Status::failed);
    }

    QList<Status> statuses;
    std::optional<QByteArray> data;
    QStringList calls;
};

template <class T>
std::optional<Kind> failureOf(Task<T> task)
{
    const auto error = errorOf<KeychainStoreError>(std::move(task));
    return error ? std::optional(error->kind) : std::nullopt;
}

// A save tries to update first and adds only when the item is not found. If the add meets a
// duplicate, the item appeared in between, so one more update follows. A second itemNotFound there
// ends in an error instead of another round.
TEST(KeychainStore, SavesByUpdatingOrAdding)
{
    const struct {
        QList<Status> statuses;
        QString calls;
        std::optional<Kind> failure;
    } cases[] = {
        {{Status::success}, "update"},
        {{Status::itemNotFound, Status::success}, "update add"},
        {{Status::itemNotFound, Status::duplicateItem, Status::success}, "update add update"},
        {{Status::itemNotFound, Status::duplicateItem, Status::itemNotFound},
         "update add update",
         Kind::unexpectedStatus},
        {{Status::itemNotFound, Status::notAvailable}, "update add", Kind::unavailable},
        {{Status::authFailed}, "update", Kind::accessDenied},
    };
    for (const auto& entry : cases) {
        const auto client = std::make_shared<ScriptedClient>();
        client->statuses = entry.statuses;
        EXPECT_EQ(failureOf(KeychainStore(client).save(ProviderAPIKey("key"), ProviderID::deepl, {})),
                  entry.failure);
        EXPECT_EQ(client->calls.join(' '), entry.calls);
    }
}

TEST(KeychainStore, RefusesWhatIsNoKey)
{
    const auto client = std::make_shared<ScriptedClient>();
    KeychainStore store(client);
    EXPECT_EQ(failureOf(store.save(ProviderAPIKey(" \n"), ProviderID::claude, {})), Kind::emptyKey);
    EXPECT_EQ(failureOf(store.save(ProviderAPIKey("key"), ProviderID::google, {})),
              Kind::unsupportedProvider);
    EXPECT_EQ(failureOf(store.key(ProviderID::ollama, {})), Kind::unsupportedProvider);
    EXPECT_EQ(failureOf(store.deleteKey(ProviderID::apple, {})), Kind::unsupportedProvider);
    // All four refusals above happen before the client is asked for anything.
    EXPECT_TRUE(client->calls.isEmpty());

    // No data, empty data, a byte that UTF-8 never uses, and a two-byte sequence cut short.
    for (const auto& data : {std::optional<QByteArray>(), {""}, {"key\xFF"}, {"key\xD0"}}) {
        // One status per round, because the client picks its answer by the number of calls so far.
        client->statuses.append(Status::success);
        client->data = data;
        EXPECT_EQ(failureOf(store.key(ProviderID::openai, {})), Kind::invalidData);
    }
}

} // namespace
} // namespace quillory
