#pragma once

#include "support/LocalHTTPServer.h"

#include <QHash>
#include <QProcessEnvironment>

namespace quillory {

/// An HTTPS proxy that answers for the providers, under their real host names, so that the real program can
/// be run against it unchanged. Its url() also serves as the address of an Ollama server.
///
///     ProviderStandIn providers;
///     providers.translations["hello"] = "привет";
///     environment.insert(providers.environment());                 // a child's; or ScopedEnvironment::set()
///     providers.script = {ServerReply::throttled(2), ServerReply::garbage()};   // the next two replies
///     providers.delivery = ServerReply::Delivery::stalled;         // until providers.release()
class ProviderStandIn : public LocalHTTPServer {
public:
    ProviderStandIn();

    /// What every provider answers. Any other text comes back as "[translated] " and the text.
    QHash<QString, QString> translations;
    /// The source language that the web endpoint reports. If empty: the one it was given, else "ru" for
    /// Cyrillic and "en" for the rest.
    QString detectedLanguage;
    /// The keyed providers take any key but this one.
    static constexpr auto rejectedKey = "rejected-key";
    QStringList ollamaModels{"llama3:latest"};
    /// The speech download's body; a 404 while it is empty.
    QByteArray speech;
    ServerReply::Delivery delivery = ServerReply::Delivery::whole;

    /// The variables that send a process here: https_proxy and SSL_CERT_FILE.
    QProcessEnvironment environment() const;
    /// The texts that any provider was asked to translate, in order.
    QStringList receivedTexts() const;
    /// For a `respond` that handles some requests itself.
    ServerReply defaultReply(const ReceivedRequest& request) const;

private:
    QJsonObject webReply(const ReceivedRequest& request, const QString& translation) const;
};

} // namespace quillory
