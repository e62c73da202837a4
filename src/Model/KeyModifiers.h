/*
 * Represents a set of modifier keys as a bit mask with the usual set operations, and writes it to
 * JSON as a plain number.
 */
#pragma once

#include "Support/Json.h"

namespace quillory {

/// A set of modifier keys. On this keyboard command is Ctrl, option is Alt and control is Super.
struct KeyModifiers {
    qint64 rawValue = 0;

    // Only declared here, since the struct is still incomplete; the constexpr definitions follow
    // it.
    static const KeyModifiers command;
    static const KeyModifiers option;
    static const KeyModifiers control;
    static const KeyModifiers shift;

    constexpr bool isEmpty() const { return rawValue == 0; }
    // Needs all keys of the other set: command with shift (9) contains shift (8), but not the
    // reverse. The empty set is in every set.
    constexpr bool contains(KeyModifiers other) const { return (*this & other) == other; }
    constexpr KeyModifiers without(KeyModifiers other) const { return {rawValue & ~other.rawValue}; }
    constexpr KeyModifiers operator|(KeyModifiers other) const { return {rawValue | other.rawValue}; }
    constexpr KeyModifiers operator&(KeyModifiers other) const { return {rawValue & other.rawValue}; }
    constexpr KeyModifiers& operator|=(KeyModifiers other) { return *this = *this | other; }

    bool operator==(const KeyModifiers&) const = default;
};

// Each key has its own bit, so sets combine without overlap. The numbers end up in JSON, so
// changing one would alter the meaning of stored shortcuts.
inline constexpr KeyModifiers KeyModifiers::command{1};
inline constexpr KeyModifiers KeyModifiers::option{2};
inline constexpr KeyModifiers KeyModifiers::control{4};
inline constexpr KeyModifiers KeyModifiers::shift{8};

template <>
struct json::Form<KeyModifiers> {
    static QJsonValue encode(KeyModifiers modifiers) { return modifiers.rawValue; }
    static KeyModifiers decode(const QJsonValue& value) { return {json::decode<qint64>(value)}; }
};

} // namespace quillory
