/*
 * Converts between QJsonValue and the bytes of a document, whose top level is an object or an
 * array.
 */
#include "Support/Json.h"

namespace quillory::json {

QByteArray serialize(const QJsonValue& value, QJsonDocument::JsonFormat format)
{
    return (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
        .toJson(format);
}

QJsonValue parse(const QByteArray& data)
{
    const auto document = QJsonDocument::fromJson(data);
    if (document.isArray())
        return document.array();
    if (document.isObject())
        return document.object();
    // Malformed input ends here too, since fromJson() then returns a null document.
    return QJsonValue::Undefined;
}

} // namespace quillory::json
