/*
 * Sends a chat to an Ollama server as one request and returns the text of the one reply. The
 * constructor settles the transport, and complete() shares it between calls. A reply counts only
 * if the model finished its answer by itself, so that a partial text is not taken for a
 * translation.
 */
#include "Translation/Ollama/OllamaTranslationService.h"

#include "Translation/Ollama/OllamaAPI.h"
#include "Translation/ProviderHTTP.h"

namespace quillory {

namespace {

struct Message {
    QString role;
    QString content;
    std::optional<QList<QJsonValue>> toolCalls;

    void jsonFields(auto& field)
    {
        field("role", role);
        field("content", content);
        field("tool_calls", toolCalls);
    }
};

struct Reply {
    Message message;
    bool done = false;
    QString doneReason;

    void jsonFields(auto& field)
    {
        field("message", message);
        field("done", done);
        field("done_reason", doneReason);
    }
};

} // namespace

// The endpoint is read from m_options because `options` has been moved from by then. This needs
// m_options to be declared before m_transport.
OllamaTranslationService::OllamaTranslationService(OllamaOptions options,
                                                   std::shared_ptr<HTTPTransport> transport)
    : LLMTranslationService({.id = "ollama", .displayName = "Ollama", .iconName = "desktopcomputer"})
    , m_options(std::move(options))
    , m_transport(transport ? std::move(transport)
                            : OllamaAPI::makeTransport(m_options.endpoint, ProviderHTTP::answerTimeout))
{}

Task<QString> OllamaTranslationService::complete(LLMChat chat, std::stop_token stop)
{
    // Without streaming the answer comes as a single JSON object, which is what Reply decodes.
    // Temperature 0 keeps the model to its likeliest words.
    const QJsonObject body{
        {"model", m_options.model},
        {"messages", chat.messages()},
        {"stream", false},
        {"options", QJsonObject{{"temperature", 0}}},
    };
    const HTTPRequest request = ProviderHTTP::posting(m_options.endpoint.request("chat"), body);
    auto reply = ProviderHTTP::decodeReply<Reply>(co_await OllamaAPI::send(request, m_transport, stop));
    // An absent list and an empty one both mean that no tool was called.
    const bool callsTool = reply.message.toolCalls && !reply.message.toolCalls->isEmpty();
    // A reason such as "length" marks an answer that was cut off, so it is refused even when it
    // has content.
    ProviderHTTP::requireValidReply(reply.done && reply.doneReason == "stop" &&
                                    reply.message.role == "assistant" && !callsTool);
    co_return reply.message.content;
}

} // namespace quillory
