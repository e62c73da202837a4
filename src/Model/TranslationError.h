/*
 * Lists the reasons for which a translation can fail and wraps them in one type that can be thrown
 * and asked whether a retry makes sense. The cases and their payloads live in
 * TranslationErrorCases, and Variant joins them. The static functions of TranslationError each
 * build one case and return it as the wrapping type.
 */
#pragma once

#include "Model/LanguageCode.h"
#include "Support/OneOf.h"

#include <optional>

namespace quillory {

// A new case has to be added to Variant too, and to supportsRetry() if another attempt can help.
struct TranslationErrorCases {
    struct EmptyInput : NoPayload {};
    struct TextTooLong {
        int limit;
        // std::variant can be compared only if each of its alternatives can, so a case with a
        // payload needs this line.
        bool operator==(const TextTooLong&) const = default;
    };
    struct UnsupportedLanguage {
        LanguageCode language;
        bool operator==(const UnsupportedLanguage&) const = default;
    };
    struct InvalidAPIKey : NoPayload {};
    struct Offline : NoPayload {};
    struct Timeout : NoPayload {};
    struct RateLimited {
        // Nothing is not the same as 0: the two compare as unequal.
        std::optional<qint64> retryAfterSeconds;
        bool operator==(const RateLimited&) const = default;
    };
    struct HTTPStatus {
        /// An HTTP status, or the negative code of a transport failure.
        int code;
        bool operator==(const HTTPStatus&) const = default;
    };
    struct InvalidResponse : NoPayload {};
    struct EmptyResponse : NoPayload {};
    struct UnavailableProvider {
        QString provider;
        bool operator==(const UnavailableProvider&) const = default;
    };
    struct LocalServerUnavailable : NoPayload {};
    struct LocalModelMissing : NoPayload {};

    using Variant = std::variant<EmptyInput, TextTooLong, UnsupportedLanguage, InvalidAPIKey, Offline,
                                 Timeout, RateLimited, HTTPStatus, InvalidResponse, EmptyResponse,
                                 UnavailableProvider, LocalServerUnavailable, LocalModelMissing>;
};

/// Why a translation failed. Throw it through the functions below: a bare case would not be caught.
struct TranslationError : OneOf<TranslationErrorCases> {
    using OneOf::OneOf;

    // Here and below, an inherited constructor of OneOf turns the case into a TranslationError on
    // return. It has to stay implicit, or these returns would not compile.
    static TranslationError emptyInput() { return EmptyInput{}; }
    static TranslationError textTooLong(int limit) { return TextTooLong{limit}; }
    static TranslationError unsupportedLanguage(const LanguageCode& code)
    {
        return UnsupportedLanguage{code};
    }
    static TranslationError invalidAPIKey() { return InvalidAPIKey{}; }
    static TranslationError offline() { return Offline{}; }
    static TranslationError timeout() { return Timeout{}; }
    static TranslationError rateLimited(std::optional<qint64> seconds) { return RateLimited{seconds}; }
    static TranslationError httpStatus(int code) { return HTTPStatus{code}; }
    static TranslationError invalidResponse() { return InvalidResponse{}; }
    static TranslationError emptyResponse() { return EmptyResponse{}; }
    static TranslationError unavailableProvider(const QString& name) { return UnavailableProvider{name}; }
    static TranslationError localServerUnavailable() { return LocalServerUnavailable{}; }
    static TranslationError localModelMissing() { return LocalModelMissing{}; }

    /// Whether the HUD offers Retry. The pipeline's own retries follow other rules.
    bool supportsRetry() const;
};

} // namespace quillory
