/*
 * Chooses a proxy for one URL from environment variables, read anew on each call. The URL's scheme
 * picks the variable, the exemption rules are tried next, and the remaining address is split into
 * type, host, port and credentials. With no address or a matching rule the answer is NoProxy.
 */
#include "Platform/SystemProxy.h"

#include <QHostAddress>
#include <algorithm>

namespace quillory {

namespace {

QString setting(const QByteArray& name)
{
    // The lower-case name wins; a blank value counts as unset and falls through to the upper-case
    // one.
    const QString value = qEnvironmentVariable(name.constData()).trimmed();
    return value.isEmpty() ? qEnvironmentVariable(name.toUpper().constData()).trimmed() : value;
}

/// A rule is "*", an address or a block of them, or a domain with everything under it and an optional port.
bool exempts(QString rule, const QUrl& url)
{
    const QString host = url.host();
    if (rule == "*" || rule == host)
        return true;
    if (rule.contains('/'))
        return QHostAddress(host).isInSubnet(QHostAddress::parseSubnet(rule));

    while (rule.startsWith('*') || rule.startsWith('.'))
        rule.remove(0, 1);
    // The slashes make QUrl read "example.com:8080" as host and port instead of taking
    // "example.com" for a scheme.
    const QUrl named("//" + rule);
    const int port = url.port(url.scheme() == "https" ? 443 : 80);
    // A rule without a port takes the URL's own, and so matches any.
    if (named.host().isEmpty() || named.port(port) != port)
        return false;
    // The added dot keeps "example.com" from exempting "badexample.com".
    return host == named.host() || host.endsWith('.' + named.host());
}

} // namespace

QNetworkProxy systemProxy(const QUrl& url)
{
    QString address = setting(url.scheme().toLatin1() + "_proxy");
    if (address.isEmpty())
        address = setting("all_proxy");
    const QStringList rules = setting("no_proxy").replace(' ', ',').split(',', Qt::SkipEmptyParts);
    if (address.isEmpty() ||
        std::ranges::any_of(rules, [&](const QString& rule) { return exempts(rule, url); }))
        return QNetworkProxy::NoProxy;

    const QUrl proxy(address.contains("://") ? address : "http://" + address);
    const auto type =
        proxy.scheme().startsWith("socks") ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy;
    return {type, proxy.host(), quint16(proxy.port(proxy.scheme() == "http" ? 80 : 1080)), proxy.userName(),
            proxy.password()};
}

} // namespace quillory
