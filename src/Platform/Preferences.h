#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <optional>

namespace quillory {

/// The user's preferences: one flat table. A value of another kind than the one asked for reads as absent.
/// This class keeps them in memory only; FilePreferences keeps them across launches.
class Preferences {
public:
    virtual ~Preferences() = default;

    bool contains(const QString& key) const { return m_values.contains(key); }
    std::optional<bool> boolean(const QString& key) const;
    std::optional<double> number(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;

    void setBoolean(const QString& key, bool value) { set(key, value); }
    void setNumber(const QString& key, double value) { set(key, value); }
    void setString(const QString& key, const QString& value) { set(key, value); }
    /// The data must be UTF-8.
    void setData(const QString& key, const QByteArray& value);
    void setDate(const QString& key, const QDateTime& value);
    void remove(const QString& key) { set(key, QJsonValue::Undefined); }

    /// Where the files that go with these preferences live; nowhere for preferences in memory.
    virtual std::optional<QString> applicationSupportFolder() const { return std::nullopt; }

protected:
    virtual void persist() {}

    QJsonObject m_values;

private:
    void set(const QString& key, const QJsonValue& value);
};

} // namespace quillory
