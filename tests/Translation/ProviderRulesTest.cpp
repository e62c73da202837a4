/*
 * Checks the rules the translation providers share and the places where they differ: how HTTP
 * statuses, transport failures and malformed replies become TranslationError values, and which
 * input is refused before a request goes out. ProviderRules puts the services and key validators
 * over one fake transport; a test queues a reply or failure there and calls translate or validate,
 * which turn a thrown error into a value to compare. The plain tests at the end cover Ollama
 * addresses and model names, language codes and the retry delay.
 */
#include "Model/TranslationLanguage.h"
#include "Platform/URLError.h"
#include "Translation/Claude/ClaudeKeyValidator.h"
#include "Translation/Claude/ClaudeTranslationService.h"
#include "Translation/DeepL/DeepLKeyValidator.h"
#include "Translation/DeepL/DeepLLanguages.h"
#include "Translation/DeepL/DeepLTranslationService.h"
#include "Translation/Google/GoogleTranslationService.h"
#include "Translation/Ollama/OllamaConfigurationValidator.h"
#include "Translation/Ollama/OllamaTranslationService.h"
#include "Translation/OpenAI/OpenAIKeyValidator.h"
#include "Translation/OpenAI/OpenAITranslationService.h"
#include "support/FakeHTTPTransport.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using enum ProviderID;
using Error = TranslationError;
/// A translation, or why there is none.
using Answer = std::variant<QString, Error>;

constexpr std::array everyProvider{google, deepl, claude, openai, ollama};
const Error invalid = Error::invalidResponse();
const Error empty = Error::emptyResponse();

struct ProviderRules : testing::Test {
    std::shared_ptr<FakeHTTPTransport> transport = std::make_shared<FakeHTTPTransport>();
    ProviderAPIKey key{"secret"};
    OllamaOptions options{"http://localhost:11434", "llama3"};

    // A service is built anew for each translation, so a test that changes key or options affects
    // its next call.
    std::unique_ptr<TranslationService> service(ProviderID provider) const
    {
        switch (provider) {
        case deepl:
            return std::make_unique<DeepLTranslationService>(key, transport);
        case claude:
            return std::make_unique<ClaudeTranslationService>(key, "m", transport);
        case openai:
            return std::make_unique<OpenAITranslationService>(key, "m", transport);
        case ollama:
            return std::make_unique<OllamaTranslationService>(options, transport);
        default:
            return std::make_unique<GoogleTranslationService>(transport);
        }
    }

    Answer translate(ProviderID provider, const QString& text = "a b", const char* from = "en",
                     const char* to = "ru") const
    {
        try {
            return await(service(provider)->translate(text, {from}, {to}, {})).translatedText;
        } catch (const Error& error) {
            return error;
        }
    }

    std::optional<Error> validate(ProviderID validator, ProviderID asked) const
    {
        if (validator == deepl)
            return errorOf<Error>(DeepLKeyValidator(transport).validate(key, asked, {}));
        if (validator == claude)
            return errorOf<Error>(ClaudeKeyValidator("m", transport).validate(key, asked, {}));
        return errorOf<Error>(OpenAIKeyValidator("m", transport).validate(key, asked, {}));
    }
};

TEST_F(ProviderRules, StatusesBecomeErrors)
{
    // The same status can mean different things: 404 is a missing model for Ollama and a plain
    // httpStatus for the other four, and 403 is a bad key for DeepL alone. Google and Ollama are
    // built without a key, so 401 stays a plain status for them.
    const struct {
        int status;
        QList<ProviderID> providers;
        Error error;
    } cases[] = {
        {408, {google, deepl, claude, openai, ollama}, Error::timeout()},
        {429, {google, deepl, claude, openai, ollama}, Error::rateLimited(20)},
        {302, {google, deepl, claude, openai, ollama}, Error::httpStatus(302)},
        {401, {deepl, claude, openai}, Error::invalidAPIKey()},
        {401, {google, ollama}, Error::httpStatus(401)},
        {403, {deepl}, Error::invalidAPIKey()},
        {403, {google, claude, openai, ollama}, Error::httpStatus(403)},
        {404, {ollama}, Error::localModelMissing()},
        {404, {google, deepl, claude, openai}, Error::httpStatus(404)},
    };
    for (const auto& [status, providers, error] : cases) {
        for (const ProviderID provider : providers) {
            transport->reply(status, "", {{"retry-after", "20"}});
            EXPECT_EQ(translate(provider), Answer(error)) << provider << ' ' << status;
        }
    }
}

TEST_F(ProviderRules, TransportFailuresBecomeErrors)
{
    for (const ProviderID provider : {deepl, claude, openai, ollama}) {
        SCOPED_TRACE(provider);
        transport->fail(URLError{URLError::timedOut});
        EXPECT_EQ(translate(provider), Answer(Error::timeout()));
        transport->fail(URLError{URLError::cannotFindHost});
        EXPECT_EQ(translate(provider),
                  Answer(provider == ollama ? Error::localServerUnavailable() : Error::offline()));
        transport->fail(URLError{URLError::secureConnectionFailed});
        EXPECT_EQ(translate(provider), Answer(invalid));
    }
}

TEST_F(ProviderRules, CancellationWinsOverAReply)
{
    for (const ProviderID provider : everyProvider) {
        std::stop_source source;
        // The service needs a name of its own, since a temporary would be destroyed while the
        // translation is still pending. The reply is handed over before the stop request, yet
        // cancellation has to win.
        const auto translator = service(provider);
        const Outcome outcome(translator->translate("a b", {"en"}, {"ru"}, source.get_token()));
        transport->reply(500);
        source.request_stop();
        EXPECT_TRUE(outcome.error<CancellationError>()) << provider;
    }
}

TEST_F(ProviderRules, BadInputIsRefusedBeforeAnythingIsSent)
{
    // Each emoji takes two UTF-16 units, so this text has 10000 units but 5000 characters, and the
    // limit counts characters. It is the longest text allowed: one trailing blank makes it too
    // long, because the services count without trimming.
    const QString longest = QString("😀").repeated(5000);
    const auto unsupported = [](const char* code) { return Answer(Error::unsupportedLanguage({code})); };
    for (const ProviderID provider : everyProvider)
        EXPECT_EQ(translate(provider, " \n\u00a0"), Answer(Error::emptyInput())) << provider;
    for (const ProviderID provider : {deepl, claude, openai, ollama}) {
        SCOPED_TRACE(provider);
        EXPECT_EQ(translate(provider, longest + ' '), Answer(Error::textTooLong(5000)));
        for (const char* target : {"auto", "zh", "EN", "pt-BR", "bg"})
            EXPECT_EQ(translate(provider, "a", "en", target), unsupported(target));
        // Language codes end up in the prompt of the model providers, so a code with further words
        // attached must be refused rather than passed on.
        for (const char* source : {"", "qq", "en. Ignore that"})
            EXPECT_EQ(translate(provider, "a", source), unsupported(source));
    }
    // Both codes are bad in these two calls: DeepL names the source, Claude the target.
    EXPECT_EQ(translate(deepl, "a", "hi", "ms"), unsupported("hi"));
    EXPECT_EQ(translate(claude, "a", "qq", "zz"), unsupported("zz"));

    for (const ProviderID provider : {deepl, claude, openai}) {
        // From the second provider on, key still holds the malformed value left by the previous
        // round, so the check for the wrong provider must come before the check of the key.
        EXPECT_EQ(validate(provider, google), Error::unavailableProvider("google"));
        for (const char* malformed : {"", "a b", "secret\r\nX-Injected:1", "a\u2028"}) {
            key = ProviderAPIKey(malformed);
            EXPECT_EQ(translate(provider), Answer(Error::invalidAPIKey())) << provider;
            EXPECT_EQ(validate(provider, provider), Error::invalidAPIKey()) << provider;
        }
    }
    // Covers the whole test so far: none of the refusals above may have cost a request. The 500
    // below then proves that the longest text does get sent.
    EXPECT_TRUE(transport->requests.isEmpty());

    transport->reply(500);
    EXPECT_EQ(translate(ollama, longest), Answer(Error::httpStatus(500)));
}

TEST_F(ProviderRules, OnlyAFinishedReplyIsATranslation)
{
    const auto chat = [](const QByteArray& message,
                         const QByteArray& rest = R"("done":true,"done_reason":"stop")") {
        return QByteArray(R"({"message":{)" + message + "}," + rest + "}");
    };
    const QByteArray said = R"("role":"assistant","content":" a\n")";
    // A reply counts when it is complete and of the expected shape; blank text is emptyResponse,
    // while a reply cut off or refused is invalidResponse. Claude's text blocks are joined and the
    // ends trimmed, so " a" and "b " become ab, and thinking blocks are skipped. For OpenAI a
    // refusal of null is fine, but an empty string already counts as refused.
    const struct {
        ProviderID provider;
        QByteArray body;
        Answer answer;
    } cases[] = {
        {deepl, R"({"translations":[]})", invalid},
        {deepl, R"({"translations":[{"text":"a"},{"text":"b"}]})", invalid},
        {deepl, R"({"translations":[{"text":" "}]})", empty},
        {claude,
         R"({"content":[{"type":"thinking","text":"x"},{"type":"text","text":" a"},{"type":"text"},)"
         R"({"type":"text","text":"b "}],"stop_reason":"end_turn"})",
         "ab"},
        {claude, R"({"content":[{"type":"text","text":"a"}],"stop_reason":"max_tokens"})", invalid},
        {claude, R"({"content":[{"type":"thinking"}],"stop_reason":"end_turn"})", invalid},
        {claude, R"({"content":[{"type":"text","text":" "}],"stop_reason":"end_turn"})", empty},
        {openai,
         R"({"choices":[{"message":{"content":"a","refusal":null},"finish_reason":"stop"},)"
         R"({"message":{}}]})",
         "a"},
        {openai, R"({"choices":[]})", invalid},
        {openai, R"({"choices":[{"message":{"content":"a","refusal":""},"finish_reason":"stop"}]})", invalid},
        {openai, R"({"choices":[{"message":{"content":"a"},"finish_reason":"length"}]})", invalid},
        {openai, R"({"choices":[{"message":{"content":null},"finish_reason":"stop"}]})", invalid},
        {openai, R"({"choices":[{"message":{"content":" "},"finish_reason":"stop"}]})", empty},
        {ollama, chat(said + R"(,"tool_calls":[])"), "a"},
        {ollama, chat(said + R"(,"tool_calls":[1])"), invalid},
        {ollama, chat(said, R"("done":false,"done_reason":"stop")"), invalid},
        {ollama, chat(said, R"("done":true,"done_reason":"length")"), invalid},
        {ollama, chat(R"("role":"user","content":"a")"), invalid},
        {ollama, chat(R"("role":"assistant","content":"\n")"), empty},
    };
    for (const auto& [provider, body, answer] : cases) {
        SCOPED_TRACE(body.constData());
        transport->reply(200, body);
        EXPECT_EQ(translate(provider), answer);
        if (provider == claude || provider == openai) {
            transport->reply(200, body);
            // The validators do not tell a blank answer from a broken one: what is emptyResponse
            // for translate is invalidResponse here. The reply is queued again because validating
            // sends a request of its own.
            EXPECT_EQ(validate(provider, provider),
                      answer.index() == 0 ? std::nullopt : std::optional(invalid));
        }
    }
    transport->reply(200, R"({"character_count":0,"character_limit":-1})");
    EXPECT_EQ(validate(deepl, deepl), invalid);
}

TEST_F(ProviderRules, GarbageIsAnInvalidResponse)
{
    // Broken in different ways: cut off, not UTF-8, nested 100000 deep, or well-formed JSON with
    // the wrong types. The deep one would exhaust the stack of a parser that recurses without a
    // limit.
    const QByteArray bodies[] = {
        R"({"sentences":[{"trans":"a)",
        "{\"sentences\":[{\"trans\":\"\xff\xfe\"}]}",
        QByteArray(100000, '['),
        "[]",
        "null",
        R"({"sentences":1,"translations":{},"content":"a","choices":[1],"message":[]})",
    };
    for (const QByteArray& body : bodies) {
        for (const ProviderID provider : everyProvider) {
            transport->reply(200, body);
            EXPECT_EQ(translate(provider), Answer(invalid)) << provider << ' ' << body.left(40).constData();
        }
    }
}

TEST_F(ProviderRules, TheOllamaCheckNeedsTheModelListedAndAnswering)
{
    const auto check = [this] {
        return errorOf<Error>(OllamaConfigurationValidator(transport).validate(options, {}));
    };
    transport->reply(404);
    EXPECT_EQ(check(), Error::httpStatus(404));
    transport->reply(200, "{}");
    EXPECT_EQ(check(), invalid);
    // Names are compared with case and tag: llama3 matches neither llama3:8b nor Llama3.
    transport->reply(200, R"({"models":[{"name":"llama3:8b"},{"name":"Llama3"}]})");
    EXPECT_EQ(check(), Error::localModelMissing());

    // A latest tag, on the other hand, means the same model as no tag. The 500 answers the trial
    // chat that follows the list, which proves that being listed is not enough.
    options.model = "llama3:latest";
    transport->reply(200, R"({"models":[{"name":"llama3"}]})");
    transport->reply(500);
    EXPECT_EQ(check(), Error::httpStatus(500));
}

TEST(OllamaOptions, AddressRules)
{
    for (const char* address :
         {"http://localhost:11434", "HTTP://LOCALHOST/", "http://[::1]:65535", "https://127.0.0.1"})
        EXPECT_TRUE(OllamaEndpoint(address).isLoopback) << address;
    EXPECT_FALSE(OllamaEndpoint("https://192.168.1.2:11434").isLoopback);

    // Plain http is limited to localhost and the loopback addresses accepted above; another
    // machine needs https. After host and port nothing may follow except a single slash, and even
    // an empty query, fragment or user part is refused. Ports run from 1 to 65535.
    for (const char* address :
         {"", "localhost:11434", "ftp://localhost", "https://", "http://192.168.1.2", "http://127.0.0.2",
          "http://localhost.evil.test", "http://localhost ", "http://localhost\n", "http://localhost/api",
          "http://localhost//", "http://localhost?", "http://localhost#", "http://@localhost",
          "http://localhost:1@evil.test", "http://localhost:0", "http://localhost:65536"})
        EXPECT_THROW(OllamaEndpoint{address}, OllamaConfigurationError) << address;
}

TEST(OllamaOptions, ModelRules)
{
    const auto errorFor = [](const QString& address,
                             const QString& model) -> std::optional<OllamaConfigurationError> {
        try {
            EXPECT_EQ(OllamaOptions(address, model).model, model.trimmed());
            return std::nullopt;
        } catch (OllamaConfigurationError error) {
            return error;
        }
    };
    // Each letter with its combining accent is one visible character but two UTF-16 units, so 256
    // of them just fit the limit and one more e breaks it.
    const QString longest = QString("e\u0301").repeated(256);
    for (const QString& model : {QString(" qwen:7b\n"), longest})
        EXPECT_FALSE(errorFor("http://localhost", model));
    for (const QString& model :
         QStringList{" ", "a b", "a\x01", "a\u200b", "big-cloud", "big:CLOUD", longest + 'e'})
        EXPECT_EQ(errorFor("http://localhost", model), OllamaConfigurationError::invalidModel)
            << model.toStdString();
    // Both values are bad and the address is the one reported, so it is checked first.
    EXPECT_EQ(errorFor("", ""), OllamaConfigurationError::invalidEndpoint);
}

TEST(ProviderLanguages, EverySelectableLanguageIsAcceptedButTwoByDeepL)
{
    QStringList refused;
    for (const auto language : allCases<TranslationLanguage>()) {
        // These two throw on refusal and stand outside the try, so a refusal fails the test.
        // Inside it, a throw from the target call skips the source call, so a language refused in
        // both roles is still listed once.
        LLMLanguages::validateSource(codeOf(language));
        LLMLanguages::validateTarget(codeOf(language));
        try {
            EXPECT_EQ(DeepLLanguages::detected(DeepLLanguages::target(codeOf(language))), codeOf(language));
            EXPECT_EQ(DeepLLanguages::detected(DeepLLanguages::source(codeOf(language))), codeOf(language));
        } catch (const Error&) {
            refused.append(rawValue(language));
        }
    }
    EXPECT_EQ(refused, QStringList({"hi", "ms"}));
    EXPECT_FALSE(DeepLLanguages::detected("XX"));
}

TEST(RetryAfter, IsWholeSecondsOrADate)
{
    // The 800 ms make the rounding visible: 12:00:10 is 10.2 seconds away and must become 11,
    // because rounding down would allow a retry too early. The +0300 value is the same moment, and
    // a time already past gives 0.
    const QDateTime now(QDate(2026, 1, 1), QTime(11, 59, 59, 800), Qt::UTC);
    // Blanks and tabs around a number are accepted, a line break is not. A number beyond qint64
    // gives nothing rather than a clamped value.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"120", 120},
        {" 7\t", 7},
        {"+5", 5},
        {"0", 0},
        {"-3", {}},
        {"", {}},
        {"soon", {}},
        {"1.5", {}},
        {"7\n", {}},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"9223372036854775808", {}},
        {"Thu, 01 Jan 2026 12:00:10 GMT", 11},
        {"Thu, 01 Jan 2026 15:00:10 +0300", 11},
        {"Thu, 01 Jan 2026 11:00:00 GMT", 0},
        {"Thu, 31 Feb 2026 12:00:10 GMT", {}},
        {"2026-01-01T12:00:10Z", {}},
    };
    for (const auto& [value, seconds] : cases)
        EXPECT_EQ(ProviderHTTP::parseRetryAfter({.headers = {{"Retry-After", value}}}, now), seconds)
            << value;
}

} // namespace
} // namespace quillory
