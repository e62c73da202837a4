#pragma once

#include <QNetworkProxy>
#include <QUrl>

namespace quillory {

/// The proxy that the environment names for `url`: https_proxy or http_proxy, else all_proxy, unless no_proxy
/// exempts the host. Qt's own lookup is not used, as it can block on a proxy script.
QNetworkProxy systemProxy(const QUrl& url);

} // namespace quillory
