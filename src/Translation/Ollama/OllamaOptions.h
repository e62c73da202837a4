#pragma once

#include "Platform/HTTPTransport.h"

namespace quillory {

/// What the constructors below throw.
enum class OllamaConfigurationError { invalidEndpoint, invalidModel };

/// The address of a server: a scheme, a host and perhaps a port. Plain HTTP reaches this machine only.
struct OllamaEndpoint {
    QUrl url;
    bool isLoopback = false;

    explicit OllamaEndpoint(const QString& address);

    /// A GET of "api/" and `path`.
    HTTPRequest request(const QString& path) const;

    bool operator==(const OllamaEndpoint&) const = default;
};

/// A server, and the name of a model that runs on it rather than in a cloud.
struct OllamaOptions {
    OllamaEndpoint endpoint;
    QString model;

    OllamaOptions(const QString& address, const QString& modelName);

    bool operator==(const OllamaOptions&) const = default;
};

} // namespace quillory
