/*
 * Builds one non-streaming Messages API call and takes the translated text out of its reply.
 * KeyedLLMAPI::complete drives both halves: it sends what request() returns and hands the body to
 * answer(). The two structs name just the reply members that answer() reads.
 */
#include "Translation/Claude/ClaudeAPI.h"

#include "Translation/ProviderHTTP.h"

namespace quillory {

namespace {

struct ContentBlock {
    QString type;
    std::optional<QString> text;

    void jsonFields(auto& field)
    {
        field("type", type);
        field("text", text);
    }
};

struct Response {
    QList<ContentBlock> content;
    std::optional<QString> stopReason;

    void jsonFields(auto& field)
    {
        field("content", content);
        field("stop_reason", stopReason);
    }
};

} // namespace

HTTPRequest ClaudeAPI::request(const QByteArray& credential, const LLMChat& chat, int tokenLimit) const
{
    const HTTPRequest request{
        .url = QUrl("https://api.anthropic.com/v1/messages"),
        .headers = {{"x-api-key", credential},
                    {"anthropic-version", "2023-06-01"},
                    {"content-type", "application/json"}},
    };
    const QJsonObject body{
        {"model", model()},
        {"system", chat.systemPrompt()},
        {"messages", QJsonArray{chat.userMessage()}},
        {"max_tokens", tokenLimit},
        {"stream", false},
        {"output_config", QJsonObject{{"effort", "low"}}},
    };
    return ProviderHTTP::posting(request, body);
}

QString ClaudeAPI::answer(const QByteArray& body) const
{
    const auto response = ProviderHTTP::decodeReply<Response>(body);
    QStringList texts;
    // Blocks of another type or without text are skipped. The others are joined with nothing
    // between them, so "Hal" and "lo" give "Hallo".
    for (const ContentBlock& block : response.content) {
        if (block.type == "text" && block.text)
            texts.append(*block.text);
    }
    // A reply cut off by the token limit carries another stop reason, so a partial translation is
    // rejected instead of being returned.
    ProviderHTTP::requireValidReply(response.stopReason == "end_turn" && !texts.isEmpty());
    return texts.join(QString());
}

} // namespace quillory
