/*
 * Turns the stored events into a JSON report and sends it to the diagnostics service. reportData
 * prunes the store, encodes the events and adds the store's flags and version numbers; submit
 * posts that report and returns the receipt ID from the reply. Versions are cut down to bounded
 * integers on the way, and a reply without a well-formed receipt counts as a rejection.
 */
#include "Diagnostics/DiagnosticStore.h"

#include "Platform/AppEndpoints.h"
#include "Support/Json.h"
#include "Support/Unicode.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <QVersionNumber>

namespace quillory {

namespace {

constexpr int schemaVersion = 5;

/// A version as numbers alone, so that not even the build can put text into a report.
QJsonArray versionNumbers(const QString& version)
{
    // Anchored, so a piece must be an integer from end to end.
    static const QRegularExpression integer(QRegularExpression::anchoredPattern("[+-]?[0-9]+"));
    const QString head = unicode::graphemes(version).mid(0, 40).join(QString());
    QJsonArray numbers;
    // "5.2.1-beta" gives 5, 2, 0, and "1..2" gives 1, 2. Pieces after the fourth are dropped,
    // negative numbers become 0 and 2000000 becomes 1000000.
    for (const QString& piece : head.split('.', Qt::SkipEmptyParts).mid(0, 4))
        numbers.append(integer.match(piece).hasMatch() ? std::clamp(piece.toLongLong(), 0LL, 1'000'000LL)
                                                       : 0);
    return numbers;
}

QJsonArray systemVersion()
{
    const auto kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    // QVersionNumber reads a segment it lacks as 0, so there are always three numbers.
    return {kernel.majorVersion(), kernel.minorVersion(), kernel.microVersion()};
}

std::optional<QUuid> receiptID(const QByteArray& body)
{
    const QString text = json::parse(body)["id"].toString().toLower();
    const QUuid id = QUuid::fromString(text);
    // QUuid also parses other spellings, such as one in braces. Comparing with the plain form
    // admits only that form; the text was lower-cased because toString writes lower case.
    return id.toString(QUuid::WithoutBraces) == text ? std::optional(id) : std::nullopt;
}

} // namespace

QByteArray DiagnosticStore::reportData(const BundleInfo& bundle)
{
    if (prune())
        publish();

    QJsonArray events;
    for (const DiagnosticEvent& event : std::as_const(m_events)) {
        QJsonObject object = json::encode(event).toObject();
        // Added by hand because jsonFields leaves the date out. The time is in UTC, to the whole
        // second.
        object["date"] = event.date.toUTC().toString(Qt::ISODate);
        events.append(object);
    }
    const QJsonObject report{
        {"schemaVersion", schemaVersion},
        {"recordingEnabled", isEnabled()},
        {"restoreFailed", restoreFailed()},
        {"storageFailed", storageFailed()},
        {"appVersion", versionNumbers(bundle.version)},
        {"appBuild", versionNumbers(bundle.build)},
        // The service reads the system's version under this key, whatever the system.
        {"macOS", systemVersion()},
        {"events", events},
    };
    return json::serialize(report, QJsonDocument::Indented);
}

Task<QUuid> DiagnosticStore::submit(std::shared_ptr<HTTPTransport> transport, std::stop_token stop)
{
    const HTTPRequest request{.url = appendingPath(AppEndpoints::serviceBaseURL(), "v1/diagnostics"),
                              .method = "POST",
                              .headers = {{"Content-Type", "application/json"}},
                              .body = reportData(),
                              .timeout = 20s};
    // Checked after the report is built, because reportData prunes and may remove the last event.
    if (!isEnabled() || !hasEvents())
        throw SubmissionError::empty;

    const HTTPResponse response = co_await transport->send(request, stop);
    if (response.status == 429)
        throw SubmissionError::rateLimited;
    // Only status 201 can yield a receipt, so even a 200 with a valid ID is rejected.
    const auto receipt = response.status == 201 ? receiptID(response.body) : std::nullopt;
    if (!receipt)
        throw SubmissionError::rejected;
    co_return *receipt;
}

} // namespace quillory
