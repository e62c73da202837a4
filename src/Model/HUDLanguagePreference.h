/*
 * Models the user's choice of translation direction as one of two cases, automatic or a fixed
 * pair, and declares its JSON form. Code that needs languages asks direction(), which has an
 * answer for the fixed pair alone.
 */
#pragma once

#include "Model/ResolvedTranslationDirection.h"
#include "Model/TranslationLanguage.h"
#include "Support/Json.h"
#include "Support/OneOf.h"

namespace quillory {

enum class HUDLanguageMode { automatic, manual };

constexpr auto caseNames(HUDLanguageMode)
{
    // One name for each enumerator, in the same order.
    return std::array{"automatic", "manual"};
}

struct HUDLanguagePreferenceCases {
    struct Automatic : NoPayload {};
    struct Manual {
        /// Absent when the source is to be detected.
        std::optional<TranslationLanguage> source;
        TranslationLanguage target;

        bool operator==(const Manual&) const = default;

        void jsonFields(auto& field)
        {
            field("source", source);
            field("target", target);
        }
    };

    using Variant = std::variant<Automatic, Manual>;
};

/// Whether the direction is decided for each text or fixed by the user.
struct HUDLanguagePreference : OneOf<HUDLanguagePreferenceCases> {
    using OneOf::OneOf;

    HUDLanguageMode mode() const;
    // False only for a Manual whose source and target are the same language.
    bool isValid() const;
    // Nothing for Automatic. A Manual without a source yields LanguageCode::automatic() as the
    // source.
    std::optional<ResolvedTranslationDirection> direction() const;
};

template <>
struct json::Form<HUDLanguagePreference> {
    static QJsonValue encode(const HUDLanguagePreference& preference);
    static HUDLanguagePreference decode(const QJsonValue& value);
};

} // namespace quillory
