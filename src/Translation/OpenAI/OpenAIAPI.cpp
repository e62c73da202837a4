/*
 * Writes the request for a chat completion and reads the answer out of the reply. The structs
 * decode just the fields that answer() looks at. A refusal, an unfinished answer or a reply
 * without content becomes an invalid response.
 */
#include "Translation/OpenAI/OpenAIAPI.h"

#include "Translation/ProviderHTTP.h"

namespace quillory {

namespace {

struct Message {
    std::optional<QString> content;
    std::optional<QString> refusal;

    void jsonFields(auto& field)
    {
        field("content", content);
        field("refusal", refusal);
    }
};

struct Choice {
    Message message;
    std::optional<QString> finishReason;

    void jsonFields(auto& field)
    {
        field("message", message);
        field("finish_reason", finishReason);
    }
};

struct Response {
    QList<Choice> choices;

    void jsonFields(auto& field) { field("choices", choices); }
};

} // namespace

HTTPRequest OpenAIAPI::request(const QByteArray& credential, const LLMChat& chat, int tokenLimit) const
{
    const HTTPRequest request{
        .url = QUrl("https://api.openai.com/v1/chat/completions"),
        .headers = {{"Authorization", "Bearer " + credential}, {"Content-Type", "application/json"}},
    };
    // Without streaming the reply is one JSON body, which answer() decodes whole.
    const QJsonObject body{
        {"model", model()},           {"messages", chat.messages()},         {"stream", false},
        {"reasoning_effort", "none"}, {"max_completion_tokens", tokenLimit}, {"store", false},
    };
    return ProviderHTTP::posting(request, body);
}

QString OpenAIAPI::answer(const QByteArray& body) const
{
    // An empty list yields a default Choice, whose missing finish reason fails the check below.
    const Choice choice = ProviderHTTP::decodeReply<Response>(body).choices.value(0);
    // At the token limit the reason is "length", so a cut-off answer is refused although it has
    // content. The last condition also makes the dereference below valid.
    ProviderHTTP::requireValidReply(!choice.message.refusal && choice.finishReason == "stop" &&
                                    choice.message.content);
    return *choice.message.content;
}

} // namespace quillory
