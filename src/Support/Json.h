#pragma once

#include "Support/NamedEnum.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <utility>

/// Stored JSON forms. A struct lists its members once, for both directions:
///
///     void jsonFields(auto& field) { field("keyCode", keyCode); field("modifiers", modifiers); }
///
/// An optional member is left out when absent, and absent when missing or null; unknown keys are ignored.
/// A type with another form specialises Form.
namespace quillory::json {

struct DecodingError {};

template <class T>
struct Form;

template <class T>
QJsonValue encode(const T& value)
{
    return Form<T>::encode(value);
}

/// Throws DecodingError.
template <class T>
T decode(const QJsonValue& value)
{
    return Form<T>::decode(value);
}

inline void require(bool condition)
{
    if (!condition)
        throw DecodingError{};
}

/// An object or an array as UTF-8, with sorted keys.
QByteArray serialize(const QJsonValue& value, QJsonDocument::JsonFormat format = QJsonDocument::Compact);
/// The object or array in `data`; undefined when there is neither.
QJsonValue parse(const QByteArray& data);

template <class T>
std::optional<T> tryDecode(const QJsonValue& value)
{
    try {
        return decode<T>(value);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

template <>
struct Form<bool> {
    static QJsonValue encode(bool value) { return value; }
    static bool decode(const QJsonValue& value)
    {
        require(value.isBool());
        return value.toBool();
    }
};

template <>
struct Form<QString> {
    static QJsonValue encode(const QString& value) { return value; }
    static QString decode(const QJsonValue& value)
    {
        require(value.isString());
        return value.toString();
    }
};

template <>
struct Form<double> {
    static QJsonValue encode(double value) { return value; }
    static double decode(const QJsonValue& value)
    {
        require(value.isDouble());
        return value.toDouble();
    }
};

/// Anything at all, for a member that is judged later or never.
template <>
struct Form<QJsonValue> {
    static QJsonValue encode(const QJsonValue& value) { return value; }
    static QJsonValue decode(const QJsonValue& value) { return value; }
};

template <std::integral T>
struct Form<T> {
    static QJsonValue encode(T value) { return qint64(value); }
    static T decode(const QJsonValue& value)
    {
        // Qt answers with the given default for anything but a whole number.
        require(value.toInteger(0) == value.toInteger(1) && std::in_range<T>(value.toInteger()));
        return T(value.toInteger());
    }
};

template <NamedEnum T>
struct Form<T> {
    static QJsonValue encode(T value) { return rawValue(value); }
    static T decode(const QJsonValue& value)
    {
        const auto known = fromRawValue<T>(json::decode<QString>(value));
        require(known.has_value());
        return *known;
    }
};

template <class T>
struct Form<std::optional<T>> {
    /// Inserting an undefined value into an object leaves its key out.
    static QJsonValue encode(const std::optional<T>& value)
    {
        return value ? json::encode(*value) : QJsonValue(QJsonValue::Undefined);
    }
    static std::optional<T> decode(const QJsonValue& value)
    {
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        return json::decode<T>(value);
    }
};

template <class T>
struct Form<QList<T>> {
    static QJsonValue encode(const QList<T>& list)
    {
        QJsonArray array;
        for (const T& element : list)
            array.append(json::encode(element));
        return array;
    }
    static QList<T> decode(const QJsonValue& value)
    {
        require(value.isArray());
        QList<T> list;
        for (const QJsonValue element : value.toArray())
            list.append(json::decode<T>(element));
        return list;
    }
};

struct FieldWriter {
    QJsonObject object;

    template <class T>
    void operator()(const char* key, const T& member)
    {
        object.insert(QLatin1String(key), encode(member));
    }
};

struct FieldReader {
    QJsonObject object;

    template <class T>
    void operator()(const char* key, T& member) const
    {
        member = decode<T>(object.value(QLatin1String(key)));
    }
};

template <class T>
    requires requires(T value, FieldWriter writer) { value.jsonFields(writer); }
struct Form<T> {
    static QJsonValue encode(T value)
    {
        FieldWriter writer;
        value.jsonFields(writer);
        return writer.object;
    }
    static T decode(const QJsonValue& json)
    {
        require(json.isObject());
        const FieldReader reader{json.toObject()};
        T value{};
        value.jsonFields(reader);
        return value;
    }
};

} // namespace quillory::json
