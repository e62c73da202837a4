#pragma once

#include "Translation/Ollama/OllamaOptions.h"

#include <memory>

namespace quillory {

namespace OllamaAPI {

/// A credential transport that reaches a server on this machine without the proxy.
std::shared_ptr<HTTPTransport> makeTransport(const OllamaEndpoint& endpoint, Duration timeout);
Task<QByteArray> send(HTTPRequest request, std::shared_ptr<HTTPTransport> transport, std::stop_token stop);

} // namespace OllamaAPI

} // namespace quillory
