#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quillory {

/// An enumeration whose cases have stored names. It declares one table, in the order of the cases:
///
///     constexpr auto caseNames(Side) { return std::array{"left", "right"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { caseNames(value); };

template <NamedEnum E>
constexpr auto allCases()
{
    std::array<E, caseNames(E{}).size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index)
        cases[index] = static_cast<E>(index);
    return cases;
}

template <NamedEnum E>
QString rawValue(E value)
{
    return QString::fromLatin1(caseNames(value).at(static_cast<std::size_t>(value)));
}

template <NamedEnum E>
std::optional<E> fromRawValue(const QString& name)
{
    for (const E value : allCases<E>()) {
        if (name == QLatin1String(caseNames(value)[static_cast<std::size_t>(value)]))
            return value;
    }
    return std::nullopt;
}

} // namespace quillory
