/*
 * Answers translation requests for several HTTP interfaces with canned JSON. The path alone tells
 * which interface is meant; the text is looked up in `translations`, and the result is wrapped in
 * the shape that the path calls for. The constructor installs defaultReply as `respond`, and the
 * fields that a test may change are read anew for each request. receivedTexts() extracts texts
 * with the same helper as the replies, so both agree on what was asked.
 */
#include "support/ProviderStandIn.h"

#include "Support/Json.h"

namespace quillory {

namespace {

// Gives nullopt when there is nothing to translate, which callers must tell from an empty text. Of
// a chat the last message counts: a system prompt followed by "hello" gives "hello".
std::optional<QString> textOf(const ReceivedRequest& request)
{
    if (request.path() == "/translate_a/single")
        return request.query("q");
    if (request.path() == "/v2/translate")
        return request.json()["text"].toArray().at(0).toString();
    if (const QJsonArray messages = request.json()["messages"].toArray(); !messages.isEmpty())
        return messages.last()["content"].toString();
    return std::nullopt;
}

QJsonArray listOf(const QJsonObject& element)
{
    return {element};
}

} // namespace

ProviderStandIn::ProviderStandIn()
{
    // `delivery` is read when a request is answered, so a change to it takes effect from the next
    // default reply on.
    respond = [this](const ReceivedRequest& request) { return defaultReply(request).delivered(delivery); };
}

QProcessEnvironment ProviderStandIn::environment() const
{
    QProcessEnvironment variables;
    variables.insert("https_proxy", url().toString());
    variables.insert("SSL_CERT_FILE", certificateFile());
    return variables;
}

QStringList ProviderStandIn::receivedTexts() const
{
    QStringList texts;
    for (const ReceivedRequest& request : requests) {
        if (const auto text = textOf(request))
            texts.append(*text);
    }
    return texts;
}

ServerReply ProviderStandIn::defaultReply(const ReceivedRequest& request) const
{
    // Authorization puts a scheme before the key, as in "Bearer rejected-key", while x-api-key
    // holds the key alone, so only the end is compared. A request with neither header passes.
    if (request.header("Authorization")
            .value_or(request.header("x-api-key").value_or(""))
            .endsWith(rejectedKey))
        return {.status = 401};

    const QString path = request.path();
    const QString text = textOf(request).value_or("");
    const QString translation = translations.value(text, "[translated] " + text);
    const QJsonObject message{{"role", "assistant"}, {"content", translation}};

    if (path == "/translate_a/single")
        return ServerReply::json(webReply(request, translation));
    if (path == "/translate_tts" && !speech.isEmpty())
        return {.body = speech, .headers = {{"Content-Type", "audio/mpeg"}}};
    if (path == "/v2/translate")
        return ServerReply::json({{"translations", listOf({{"text", translation}})}});
    if (path == "/v2/usage")
        return ServerReply::json({{"character_count", 0}, {"character_limit", 500000}});
    if (path == "/v1/messages")
        return ServerReply::json(
            {{"content", listOf({{"type", "text"}, {"text", translation}})}, {"stop_reason", "end_turn"}});
    if (path == "/v1/chat/completions")
        return ServerReply::json({{"choices", listOf({{"message", message}, {"finish_reason", "stop"}})}});
    if (path == "/api/chat")
        return ServerReply::json({{"message", message}, {"done", true}, {"done_reason", "stop"}});
    if (path == "/api/tags") {
        QJsonArray models;
        for (const QString& name : ollamaModels)
            models.append(QJsonObject{{"name", name}});
        return ServerReply::json({{"models", models}});
    }
    return {.status = 404};
}

QJsonObject ProviderStandIn::webReply(const ReceivedRequest& request, const QString& translation) const
{
    const QString text = request.query("q");
    QString source = detectedLanguage.isEmpty() ? request.query("sl") : detectedLanguage;
    // One Cyrillic character is enough: "привет, world" gives "ru", while "hello" and "42" give
    // "en".
    if (source == "auto")
        source = std::ranges::any_of(text, [](QChar unit) { return unit.script() == QChar::Script_Cyrillic; })
                     ? "ru"
                     : "en";

    QJsonObject sentence{{"trans", translation}, {"orig", text}};
    QJsonObject reply{{"src", source}};
    if (request.target.contains("&dt=bd&")) {
        sentence["src_translit"] = text.toLower();
        reply["dict"] = listOf({{"pos", "noun"}, {"terms", QJsonArray{translation}}});
    }
    reply["sentences"] = listOf(sentence);
    return reply;
}

} // namespace quillory
