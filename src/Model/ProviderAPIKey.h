#pragma once

#include <QString>
#include <iosfwd>

namespace quillory {

/// An API key, which prints as "<redacted>".
class ProviderAPIKey {
public:
    explicit ProviderAPIKey(QString value) : m_value(std::move(value)) {}

    /// The key exactly as the user gave it.
    const QString& value() const { return m_value; }
    /// What the settings show: bullets, and the last four characters of a key that has more.
    QString masked() const;

private:
    QString m_value;
};

QDebug operator<<(QDebug stream, const ProviderAPIKey& key);
std::ostream& operator<<(std::ostream& stream, const ProviderAPIKey& key);

} // namespace quillory
