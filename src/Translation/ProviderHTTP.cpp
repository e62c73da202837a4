/*
 * Turns an HTTP exchange into a body or a TranslationError, so that providers differ only in their
 * Rules. send() first maps what the transport throws, then the statuses that the rules name, and
 * leaves the rest to checkStatus(). The other functions check input before a request, give a
 * request its JSON body, and work out how long a rate-limited caller is asked to wait.
 */
#include "Translation/ProviderHTTP.h"

#include "Model/TranslationRequest.h"
#include "Platform/URLError.h"
#include "Support/Unicode.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace quillory {

namespace {

/// Reads the form "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<QDateTime> parseHTTPDate(const QString& text)
{
    // Captures the date, the time and, for a numeric zone, its sign, hours and minutes. The
    // weekday must be there but is not compared with the date.
    static const QRegularExpression form(
        R"(\A(?:Mon|Tue|Wed|Thu|Fri|Sat|Sun), (\d\d? \w{3} \d{4}) (\d\d:\d\d:\d\d) (?:GMT|UTC?|(?:GMT)?([+-])(\d\d):?(\d\d))\z)");
    const auto parts = form.match(text);
    // The C locale reads English month names whatever the user's language. If the form didn't
    // match, the captures are empty and give an invalid date and time, so the match needs no test
    // of its own.
    const QDate date = QLocale::c().toDate(parts.captured(1), "d MMM yyyy");
    const QTime time = QTime::fromString(parts.captured(2), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // For GMT these captures are empty and count as 0. A zone of +0230 gives 9000 seconds, which
    // are taken off, so 10:00 there becomes 07:30 UTC.
    const int offset = parts.captured(4).toInt() * 3600 + parts.captured(5).toInt() * 60;
    return QDateTime(date, time, Qt::UTC).addSecs(parts.captured(3) == "-" ? offset : -offset);
}

} // namespace

std::optional<qint64> ProviderHTTP::parseRetryAfter(const HTTPResponse& response, const QDateTime& now)
{
    static const QRegularExpression integer(R"(\A[+-]?[0-9]+\z)");
    const QString value = unicode::trimmedOfSpaces(
        QString::fromUtf8(headerValue(response.headers, "Retry-After").value_or("")));
    bool isInRange = false;
    const qint64 seconds = value.toLongLong(&isInRange);
    // A negative number, or one too large for 64 bits, goes on to the date form, fails there too
    // and yields nothing.
    if (integer.match(value).hasMatch() && isInRange && seconds >= 0)
        return seconds;
    // Rounds up so that the wait doesn't end early: 1200 ms left give (1200 + 999) / 1000 = 2
    // seconds. A date in the past gives 0.
    if (const auto date = parseHTTPDate(value))
        return std::max<qint64>(0, (now.msecsTo(*date) + 999) / 1000);
    return std::nullopt;
}

void ProviderHTTP::checkText(const QString& text)
{
    if (unicode::isBlank(text))
        throw TranslationError::emptyInput();
    // Counts code points, so an emoji that takes two UTF-16 units counts as one.
    if (unicode::scalarCount(text) > TranslationRequest::textLimit)
        throw TranslationError::textTooLong(TranslationRequest::textLimit);
}

void ProviderHTTP::checkProvider(ProviderID asked, ProviderID own)
{
    if (asked != own)
        throw TranslationError::unavailableProvider(rawValue(asked));
}

QByteArray ProviderHTTP::credential(const ProviderAPIKey& key)
{
    if (key.value().isEmpty() || std::ranges::any_of(key.value(), [](QChar unit) { return unit.isSpace(); }))
        throw TranslationError::invalidAPIKey();
    return key.value().toUtf8();
}

HTTPRequest ProviderHTTP::posting(HTTPRequest request, const QJsonObject& body)
{
    request.method = "POST";
    request.body = json::serialize(body);
    return request;
}

void ProviderHTTP::checkStatus(const HTTPResponse& response)
{
    // The two statuses with errors of their own must come before the general test, which would
    // catch them as well.
    if (response.status == 408)
        throw TranslationError::timeout();
    if (response.status == 429)
        throw TranslationError::rateLimited(parseRetryAfter(response));
    if (!response.isSuccess())
        throw TranslationError::httpStatus(response.status);
}

Task<QByteArray> ProviderHTTP::send(HTTPRequest request, std::shared_ptr<HTTPTransport> transport,
                                    Rules rules, std::stop_token stop)
{
    // A request that is already cancelled is not sent.
    throwIfCancelled(stop);
    HTTPResponse response;
    try {
        response = co_await transport->send(std::move(request), stop);
    } catch (const CancellationError&) {
        throw;
    } catch (const TranslationError&) {
        // An error that already has the right type keeps its meaning instead of becoming an
        // invalid response below.
        throw;
    } catch (const URLError& error) {
        if (error.code == URLError::timedOut)
            throw TranslationError::timeout();
        // A provider's rules say what an unreachable server means; other transport errors count as
        // a bad response.
        throw error.isUnreachable() ? rules.unreachable : TranslationError::invalidResponse();
    } catch (...) {
        throw TranslationError::invalidResponse();
    }
    // A reply that arrives after the stop is dropped, whatever its status.
    throwIfCancelled(stop);

    // The provider's own meanings go first, since checkStatus() would throw a plain httpStatus for
    // a 401 or a 404.
    if (rules.keyRejections.contains(response.status))
        throw TranslationError::invalidAPIKey();
    if (response.status == 404 && rules.notFound)
        throw TranslationError(*rules.notFound);
    checkStatus(response);
    co_return response.body;
}

} // namespace quillory
