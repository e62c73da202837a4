/*
 * Defines the state of speech playback as one of three cases, of which only the error carries
 * data.
 */
#pragma once

#include "Support/OneOf.h"

#include <QString>
#include <optional>

namespace quillory {

struct SpeechPlaybackStateCases {
    struct Idle : NoPayload {};
    struct Playing : NoPayload {};
    struct Error {
        // Nothing and an empty message compare as unequal.
        std::optional<QString> message;
        bool operator==(const Error&) const = default;
    };

    using Variant = std::variant<Idle, Playing, Error>;
};

using SpeechPlaybackState = OneOf<SpeechPlaybackStateCases>;

} // namespace quillory
