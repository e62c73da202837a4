#pragma once

#include <concepts>
#include <utility>
#include <variant>

namespace quillory {

/// The base of a case that carries nothing.
struct NoPayload {
    bool operator==(const NoPayload&) const = default;
};

/// An enumeration with payloads. `Cases` declares one struct per case and their std::variant as `Variant`;
/// see Model/AppCommand.h. The first case is the default.
template <class Cases>
class OneOf : public Cases {
public:
    OneOf() = default;
    template <class Case>
        requires requires(typename Cases::Variant variant) { variant = std::declval<Case>(); }
    OneOf(Case value) : m_value(std::move(value))
    {}

    template <class... Case>
    bool is() const
    {
        return (std::holds_alternative<Case>(m_value) || ...);
    }

    /// The payload, or null for another case.
    template <class Case>
    const Case* as() const
    {
        return std::get_if<Case>(&m_value);
    }

    /// Calls the handler that takes the current case.
    template <class... Handlers>
    decltype(auto) match(Handlers... handlers) const
    {
        struct Visitor : Handlers... {
            using Handlers::operator()...;
        };
        return std::visit(Visitor{std::move(handlers)...}, m_value);
    }

    friend bool operator==(const OneOf& left, const OneOf& right) { return left.m_value == right.m_value; }

private:
    typename Cases::Variant m_value;
};

} // namespace quillory
