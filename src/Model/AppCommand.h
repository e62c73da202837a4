/*
 * Defines a command as a value with one of two cases: a translation in a given mode, or opening
 * the settings.
 */
#pragma once

#include "Model/TranslationMode.h"
#include "Support/OneOf.h"

namespace quillory {

struct AppCommandCases {
    struct Translate {
        TranslationMode mode;
        bool operator==(const Translate&) const = default;
    };
    struct OpenSettings : NoPayload {};

    using Variant = std::variant<Translate, OpenSettings>;
};

using AppCommand = OneOf<AppCommandCases>;

} // namespace quillory
