// The module that reaches the keyring through libsecret.

#include "Linux/Modules/SecretService/SecretServiceModule.h"

#include <algorithm>
#include <libsecret/secret.h>
#include <memory>
#include <vector>

namespace quillory {

namespace {

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Items = std::vector<Owned<SecretItem>>;
using Value = Owned<SecretValue, secret_value_unref>;

/// libsecret shows whatever prompt a keyring asks for, and waits for the answer without end. This subclass
/// of its service proxy refuses them all.
GType unpromptingServiceType()
{
    static constexpr auto refuse = [](GError** error) -> GVariant* {
        g_set_error_literal(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED, "a prompt is needed");
        return nullptr;
    };
    const auto overridePrompts = [](gpointer typeClass, gpointer) {
        auto* methods = static_cast<SecretServiceClass*>(typeClass);
        methods->prompt_sync = [](SecretService*, SecretPrompt*, GCancellable*, const GVariantType*,
                                  GError** error) { return refuse(error); };
        methods->prompt_async = [](SecretService* self, SecretPrompt*, const GVariantType*, GCancellable*,
                                   GAsyncReadyCallback callback, gpointer data) {
            const Owned<GTask> task(g_task_new(self, nullptr, callback, data));
            g_task_return_boolean(task.get(), false);
        };
        methods->prompt_finish = [](SecretService*, GAsyncResult*, GError** error) { return refuse(error); };
    };
    static const GType type = g_type_register_static_simple(SECRET_TYPE_SERVICE, "QuillorySecretService",
                                                            sizeof(SecretServiceClass), overridePrompts,
                                                            sizeof(SecretService), nullptr, {});
    return type;
}

KeychainStatus statusOf(const GError& error)
{
    if (error.domain == SECRET_ERROR && error.code == SECRET_ERROR_IS_LOCKED)
        return KeychainStatus::interactionNotAllowed;
    if (error.domain != G_DBUS_ERROR)
        return KeychainStatus::failed;
    switch (error.code) {
    case G_DBUS_ERROR_ACCESS_DENIED:
        return KeychainStatus::authFailed;
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NO_REPLY:
        return KeychainStatus::notAvailable;
    default:
        return KeychainStatus::failed;
    }
}

/// Keeps the proxies' signals on the calling thread; they would otherwise go to the main event loop.
class PrivateContext {
public:
    PrivateContext() { g_main_context_push_thread_default(m_context.get()); }
    ~PrivateContext()
    {
        while (g_main_context_iteration(m_context.get(), false)) {
        }
        g_main_context_pop_thread_default(m_context.get());
    }

private:
    Owned<GMainContext, g_main_context_unref> m_context{g_main_context_new()};
};

/// One operation's dealings with the keyring about one item. Each opens a session of its own, so a keyring
/// that starts late or restarts needs no care. Every failure is thrown as a KeychainStatus.
class Visit {
public:
    Visit(const KeychainQuery& query, GCancellable* cancellable)
        : m_cancellable(cancellable)
        , m_service(secret_service_open_sync(unpromptingServiceType(), nullptr, SECRET_SERVICE_OPEN_SESSION,
                                             cancellable, nullptr))
    {
        if (!m_service)
            throw KeychainStatus::notAvailable;
        g_hash_table_insert(m_attributes.get(), const_cast<char*>("service"),
                            g_strdup(qUtf8Printable(query.service)));
        g_hash_table_insert(m_attributes.get(), const_cast<char*>("account"),
                            g_strdup(qUtf8Printable(query.account)));
    }

    /// Calls a function of libsecret, supplying its last two arguments.
    auto call(auto function, auto... arguments) const
    {
        GError* error = nullptr;
        const auto result = function(arguments..., m_cancellable, &error);
        if (const Owned<GError, g_error_free> failure{error})
            throw statusOf(*failure);
        return result;
    }

    GHashTable* attributes() const { return m_attributes.get(); }

    /// Null if there is none.
    Owned<SecretCollection> unlockedDefaultKeyring() const
    {
        Owned<SecretCollection> keyring(call(secret_collection_for_alias_sync, m_service.get(),
                                             SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE));
        if (keyring && secret_collection_get_locked(keyring.get()))
            throw KeychainStatus::interactionNotAllowed;
        return keyring;
    }

    /// At least one. Several keyrings can each hold a match, and all of them have to be unlocked.
    Items items() const
    {
        const Owned<GList, g_list_free> found(
            call(secret_service_search_sync, m_service.get(), nullptr, attributes(), SECRET_SEARCH_ALL));
        Items items;
        for (const GList* link = found.get(); link; link = link->next)
            items.emplace_back(static_cast<SecretItem*>(link->data));
        if (items.empty()) {
            // Some keyrings hide their items while locked, so finding nothing proves nothing then.
            unlockedDefaultKeyring();
            throw KeychainStatus::itemNotFound;
        }
        if (std::ranges::any_of(items, [](const auto& item) { return secret_item_get_locked(item.get()); }))
            throw KeychainStatus::interactionNotAllowed;
        return items;
    }

private:
    PrivateContext m_context;
    GCancellable* m_cancellable;
    Owned<SecretService> m_service;
    Owned<GHashTable, g_hash_table_unref> m_attributes{
        g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free)};
};

/// Gives up when `stop` is requested, which is also how the caller ends an operation that takes too long: a
/// keyring that has stopped answering holds a call for as long as the bus lets it wait, and libsecret lets
/// some of its calls wait for ever.
template <class Operation>
KeychainStatus perform(const KeychainQuery& query, const std::stop_token& stop, Operation operation)
{
    const Owned<GCancellable> cancellable(g_cancellable_new());
    const std::stop_callback cancel(stop, [&cancellable] { g_cancellable_cancel(cancellable.get()); });
    try {
        operation(Visit(query, cancellable.get()));
        return KeychainStatus::success;
    } catch (const KeychainStatus& status) {
        return status;
    }
}

Value secretValue(const QByteArray& data)
{
    return Value(secret_value_new(data.constData(), data.size(), "text/plain"));
}

/// SystemKeychainClient's work, once the bus alone has not settled it.
class LibsecretClient final : public KeychainClient {
public:
    Match copyMatching(const KeychainQuery& query, const std::stop_token& stop) override;
    KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                       const std::stop_token& stop) override;
    KeychainStatus update(const KeychainQuery& query, const QByteArray& data,
                          const std::stop_token& stop) override;
    KeychainStatus remove(const KeychainQuery& query, const std::stop_token& stop) override;
};

KeychainClient::Match LibsecretClient::copyMatching(const KeychainQuery& query, const std::stop_token& stop)
{
    std::optional<QByteArray> data;
    const auto read = [&data](const Visit& visit) {
        const Items items = visit.items();
        visit.call(secret_item_load_secret_sync, items.front().get());
        if (const Value value{secret_item_get_secret(items.front().get())}) {
            gsize length = 0;
            const char* bytes = secret_value_get(value.get(), &length);
            data.emplace(bytes, qsizetype(length));
        }
    };
    const KeychainStatus status = perform(query, stop, read);
    return {status, data};
}

KeychainStatus LibsecretClient::add(const KeychainQuery& query, const QByteArray& data,
                                    const std::stop_token& stop)
{
    const QByteArray label = "Quillory API key (" + query.service.section('.', -1).toUtf8() + ')';
    return perform(query, stop, [&](const Visit& visit) {
        const auto keyring = visit.unlockedDefaultKeyring();
        if (!keyring)
            throw KeychainStatus::notAvailable;
        const Owned<SecretItem> item(visit.call(secret_item_create_sync, keyring.get(), nullptr,
                                                visit.attributes(), label.constData(),
                                                secretValue(data).get(), SECRET_ITEM_CREATE_REPLACE));
        if (!item)
            throw KeychainStatus::failed;
    });
}

KeychainStatus LibsecretClient::update(const KeychainQuery& query, const QByteArray& data,
                                       const std::stop_token& stop)
{
    return perform(query, stop, [&data](const Visit& visit) {
        for (const auto& item : visit.items()) {
            if (!visit.call(secret_item_set_secret_sync, item.get(), secretValue(data).get()))
                throw KeychainStatus::failed;
        }
    });
}

KeychainStatus LibsecretClient::remove(const KeychainQuery& query, const std::stop_token& stop)
{
    return perform(query, stop, [](const Visit& visit) {
        for (const auto& item : visit.items()) {
            if (!visit.call(secret_item_delete_sync, item.get()))
                throw KeychainStatus::failed;
        }
    });
}

} // namespace

} // namespace quillory

extern "C" quillory::KeychainClient* quilloryNewSecretServiceClient()
{
    static_assert(
        std::is_same_v<decltype(quilloryNewSecretServiceClient), quillory::SecretServiceModule::NewClient>);
    return new quillory::LibsecretClient();
}
