/*
 * Answers questions about the preference by looking for its Manual case and taking its absence as
 * automatic, and converts the preference to and from JSON.
 */
#include "Model/HUDLanguagePreference.h"

namespace quillory {

HUDLanguageMode HUDLanguagePreference::mode() const
{
    return is<Manual>() ? HUDLanguageMode::manual : HUDLanguageMode::automatic;
}

bool HUDLanguagePreference::isValid() const
{
    const auto* manual = as<Manual>();
    // An absent source is unequal to every target, so detection is valid with each of them.
    return !manual || manual->source != manual->target;
}

std::optional<ResolvedTranslationDirection> HUDLanguagePreference::direction() const
{
    const auto* manual = as<Manual>();
    if (!manual)
        return std::nullopt;
    return ResolvedTranslationDirection{manual->source ? codeOf(*manual->source) : LanguageCode::automatic(),
                                        codeOf(manual->target)};
}

QJsonValue json::Form<HUDLanguagePreference>::encode(const HUDLanguagePreference& preference)
{
    const auto* manual = preference.as<HUDLanguagePreference::Manual>();
    // The mode's name is the only key: automatic gives {"automatic": {}}, and manual puts its
    // fields in the inner object.
    return QJsonObject{{rawValue(preference.mode()), manual ? json::encode(*manual) : QJsonObject()}};
}

HUDLanguagePreference json::Form<HUDLanguagePreference>::decode(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    // The size comes first so that begin() isn't read on an empty object, which is also what
    // toObject() makes of a value of another type.
    require(object.size() == 1 && object.begin()->isObject());
    if (json::decode<HUDLanguageMode>(object.begin().key()) == HUDLanguageMode::automatic)
        return HUDLanguagePreference::Automatic{};
    return json::decode<HUDLanguagePreference::Manual>(object.begin().value());
}

} // namespace quillory
