/*
 * Turns a typed address and model name into the values that requests are made from. Both
 * constructors throw OllamaConfigurationError rather than yield an object that breaks their rules.
 * The endpoint is built first, so a bad address is reported before a bad model name.
 */
#include "Translation/Ollama/OllamaOptions.h"

#include "Support/Unicode.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr qsizetype modelNameLimit = 256;

// The format category catches characters that can't be seen and don't count as spaces, such as
// U+200B.
bool isSpaceOrControl(char32_t scalar)
{
    const auto category = QChar::category(scalar);
    return QChar::isSpace(scalar) || category == QChar::Other_Control || category == QChar::Other_Format;
}

} // namespace

// isLoopback reads url, so url must stay declared before it.
OllamaEndpoint::OllamaEndpoint(const QString& address)
    : url(address, QUrl::StrictMode)
    , isLoopback(url.host() == "localhost" || url.host() == "127.0.0.1" || url.host() == "::1")
{
    // The text is searched because even an empty user name, query or fragment is refused.
    const bool isBare = std::ranges::none_of(
        address, [](QChar unit) { return unit.isSpace() || unit == '@' || unit == '?' || unit == '#'; });
    // port() is -1 when the address names none, so this refuses only an explicit port 0.
    const bool namesServer = url.isValid() && !url.host().isEmpty() && url.port() != 0 &&
                             (url.path().isEmpty() || url.path() == "/");
    const bool isPrivate = url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
    if (!isBare || !namesServer || !isPrivate)
        throw OllamaConfigurationError::invalidEndpoint;
}

HTTPRequest OllamaEndpoint::request(const QString& path) const
{
    return {.url = appendingPath(url, "api/" + path), .headers = {{"Content-Type", "application/json"}}};
}

OllamaOptions::OllamaOptions(const QString& address, const QString& modelName)
    : endpoint(address)
    , model(modelName.trimmed())
{
    // Lower case is for the comparison only: "x:Cloud" is refused too, and an accepted name keeps
    // its case.
    const QString lowered = model.toLower();
    if (model.isEmpty() || unicode::graphemes(model).size() > modelNameLimit ||
        std::ranges::any_of(unicode::scalars(model), isSpaceOrControl) || lowered.endsWith(":cloud") ||
        lowered.endsWith("-cloud"))
        throw OllamaConfigurationError::invalidModel;
}

} // namespace quillory
