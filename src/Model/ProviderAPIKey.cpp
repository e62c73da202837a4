/*
 * Shows an API key in text without giving it away whole.
 */
#include "Model/ProviderAPIKey.h"

#include "Support/Unicode.h"

#include <QDebug>
#include <ostream>

namespace quillory {

namespace {
constexpr auto redacted = "<redacted>";
}

QString ProviderAPIKey::masked() const
{
    const QStringList characters = unicode::graphemes(m_value);
    // A key of four characters would otherwise appear in full. The eight bullets do not tell how
    // short it is.
    if (characters.size() < 5)
        return "••••••••";
    return "••••" + characters.last(4).join(QString());
}

QDebug operator<<(QDebug stream, const ProviderAPIKey&)
{
    return stream << redacted;
}

std::ostream& operator<<(std::ostream& stream, const ProviderAPIKey&)
{
    return stream << redacted;
}

} // namespace quillory
