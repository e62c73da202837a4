#pragma once

// What every test file needs: the framework, the waiting helpers and readable failure messages.

#include "Support/NamedEnum.h"
#include "support/Waiting.h"

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.toStdString() << '"';
}

namespace quillory {

template <NamedEnum E>
std::ostream& operator<<(std::ostream& stream, E value)
{
    return stream << rawValue(value).toStdString();
}

} // namespace quillory
