#pragma once

#include "Support/Clock.h"
#include "Support/Task.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <optional>

namespace quillory {

using HTTPHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// The first header of that name, in any letter case.
inline std::optional<QByteArray> headerValue(const HTTPHeaders& headers, QByteArrayView name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

struct HTTPRequest {
    QUrl url;
    QByteArray method = "GET";
    HTTPHeaders headers;
    QByteArray body;
    /// How long the server may stay silent. The transport limits the whole exchange besides.
    std::optional<Duration> timeout;
};

struct HTTPResponse {
    int status = 0;
    HTTPHeaders headers;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
};

/// The seam that every HTTP exchange goes through.
class HTTPTransport {
public:
    virtual ~HTTPTransport() = default;

    /// A reply of any status is a success here: judging it is the caller's job.
    virtual Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop) = 0;
};

/// `base` with `components`, such as "v1/diagnostics", added to its path.
inline QUrl appendingPath(QUrl base, const QString& components)
{
    const QString path = base.path(QUrl::FullyEncoded);
    base.setPath(path + (path.endsWith('/') ? "" : "/") + components, QUrl::TolerantMode);
    return base;
}

} // namespace quillory
