/*
 * Stores the event list as one JSON array, converting dates to and from the file's own epoch.
 * Reading happens on the caller's thread and yields either the whole list or nothing. Writing
 * copies the list into a job on a serial queue, where outdated jobs drop out, and the outcome
 * travels back to the main thread as m_writeFailed.
 */
#include "Diagnostics/EventsFile.h"

#include "Support/Files.h"
#include "Support/Json.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace quillory {

namespace {

constexpr qint64 largestReadableSize = 256'000;
/// The file counts its dates in seconds from 2001-01-01T00:00:00Z.
constexpr qint64 referenceDateMs = 978'307'200'000;

QJsonObject encodeEvent(const DiagnosticEvent& event)
{
    QJsonObject object = json::encode(event).toObject();
    // Overwrites the date from the general encoding. An event 1500 ms after the reference date is
    // stored as 1.5.
    object["date"] = double(event.date.toMSecsSinceEpoch() - referenceDateMs) / 1000;
    return object;
}

DiagnosticEvent decodeEvent(const QJsonValue& value)
{
    auto event = json::decode<DiagnosticEvent>(value);
    json::require(value["date"].isDouble());
    // Far enough to be pruned, near enough to fit.
    const double seconds = std::clamp(value["date"].toDouble(), -1e12, 1e12);
    // Rounding matters because a product such as seconds * 1000 can land just below a whole
    // millisecond, which truncation would lose.
    event.date = QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000) + referenceDateMs, Qt::UTC);
    return event;
}

} // namespace

EventsFile::EventsFile(const QString& folder) : m_folder(folder), m_path(folder + "/events.json") {}

bool EventsFile::exists() const
{
    return QFileInfo::exists(m_path);
}

std::optional<QList<DiagnosticEvent>> EventsFile::read() const
{
    // Checked before reading, so an oversized file is never loaded into memory.
    if (QFileInfo(m_path).size() > largestReadableSize)
        return std::nullopt;
    try {
        const QJsonValue document = json::parse(readFile(m_path).value_or(QByteArray()));
        json::require(document.isArray());
        QList<DiagnosticEvent> events;
        // One element that fails to decode throws out of the loop and discards the events decoded
        // before it.
        for (const QJsonValue value : document.toArray())
            events.append(decodeEvent(value));
        return events;
    } catch (const json::DecodingError&) {
        return std::nullopt;
    }
}

void EventsFile::write(QList<DiagnosticEvent> events)
{
    // The number is taken when the job is posted and compared when it runs. If writes 4, 5 and 6
    // queue up behind 3, then 4 and 5 return early and 6 is written.
    m_writes.post([this, events = std::move(events), number = ++m_newestWrite] {
        // Every write replaces the whole file, so one with a newer write behind it has nothing to add.
        if (number != m_newestWrite)
            return;
        const bool failed = !writeNow(events);
        QMetaObject::invokeMethod(
            &m_mainThread, [this, failed] { m_writeFailed = failed; }, Qt::QueuedConnection);
    });
}

bool EventsFile::writeNow(const QList<DiagnosticEvent>& events) const
{
    QJsonArray array;
    for (const DiagnosticEvent& event : events)
        array.append(encodeEvent(event));
    // If the folder cannot be made, the file is not attempted and the write counts as failed.
    return makePrivateFolder(m_folder) && writePrivateFile(m_path, json::serialize(array));
}

} // namespace quillory
