/*
 * Checks a configuration in two steps over one transport: it asks the server for its models, then
 * runs a trial translation through OllamaTranslationService. The list comes first, so a missing
 * model is reported without starting the trial. A failure of either step leaves as an exception,
 * and the trial's text is dropped.
 */
#include "Translation/Ollama/OllamaConfigurationValidator.h"

#include "Translation/Ollama/OllamaAPI.h"
#include "Translation/Ollama/OllamaTranslationService.h"
#include "Translation/ProviderHTTP.h"

#include <algorithm>

namespace quillory {

namespace {

struct ListedModel {
    QString name;

    void jsonFields(auto& field) { field("name", name); }
};

struct ModelList {
    QList<ListedModel> models;

    void jsonFields(auto& field) { field("models", models); }
};

// Ollama takes a name without a tag as the latest one, so "llama3" must match a listed
// "llama3:latest", while "llama3:8b" stays as it is.
QString withTag(const QString& name)
{
    return name.contains(':') ? name : name + ":latest";
}

} // namespace

Task<> OllamaConfigurationValidator::validate(OllamaOptions options, std::stop_token stop)
{
    // The trial translation too: a check must not keep the user waiting as long as a translation may.
    const auto transport =
        m_transport ? m_transport : OllamaAPI::makeTransport(options.endpoint, ProviderHTTP::timeout);
    const auto list = ProviderHTTP::decodeReply<ModelList>(
        co_await OllamaAPI::send(options.endpoint.request("tags"), transport, stop));
    if (std::ranges::none_of(list.models, [&](const ListedModel& listed) {
            return withTag(listed.name) == withTag(options.model);
        }))
        throw TranslationError::localModelMissing();

    OllamaTranslationService service(options, transport);
    const LLMChat trial = LLMChat::trial();
    co_await service.translate(trial.text, trial.from, trial.to, stop);
}

} // namespace quillory
