/*
 * Reads and writes typed values in one JSON table. Readers check the stored kind before
 * converting, and setters go through set(), which changes the table and then calls persist().
 * Bytes and dates, for which JSON has no kind, are wrapped in an object with one member, so
 * string() and number() read them as absent.
 */
#include "Platform/Preferences.h"

#include <cmath>

namespace quillory {

std::optional<bool> Preferences::boolean(const QString& key) const
{
    const QJsonValue value = m_values[key];
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<double> Preferences::number(const QString& key) const
{
    const QJsonValue value = m_values[key];
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

std::optional<QString> Preferences::string(const QString& key) const
{
    const QJsonValue value = m_values[key];
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QByteArray> Preferences::data(const QString& key) const
{
    // Indexing a value that is not an object gives Undefined, so a missing key or a plain string
    // ends as nullopt.
    const QJsonValue text = m_values[key]["data"];
    return text.isString() ? std::optional(text.toString().toUtf8()) : std::nullopt;
}

std::optional<QDateTime> Preferences::date(const QString& key) const
{
    // Keeps the product below in range: 1e12 seconds are 1e15 milliseconds, which fit a 64-bit
    // integer.
    constexpr double farthestSeconds = 1e12;
    const QJsonValue seconds = m_values[key]["date"];
    if (!seconds.isDouble() || std::abs(seconds.toDouble()) > farthestSeconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds.toDouble() * 1000), Qt::UTC);
}

void Preferences::setData(const QString& key, const QByteArray& value)
{
    set(key, QJsonObject{{"data", QString::fromUtf8(value)}});
}

void Preferences::setDate(const QString& key, const QDateTime& value)
{
    set(key, QJsonObject{{"date", double(value.toMSecsSinceEpoch()) / 1000}});
}

void Preferences::set(const QString& key, const QJsonValue& value)
{
    // Inserting Undefined erases the key, which is what remove() relies on.
    m_values.insert(key, value);
    persist();
}

} // namespace quillory
