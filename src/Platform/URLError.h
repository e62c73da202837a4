#pragma once

namespace quillory {

/// An HTTP exchange that ended without a whole reply.
struct URLError {
    /// The numbers reach the diagnostics log and the HUD in place of an HTTP status, so they never change.
    enum Code {
        unknown = -1,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        dnsLookupFailed = -1006,
        httpTooManyRedirects = -1007,
        resourceUnavailable = -1008,
        notConnectedToInternet = -1009,
        badServerResponse = -1011,
        userAuthenticationRequired = -1013,
        cannotParseResponse = -1017,
        insecureRedirect = -1022,
        dataLengthExceedsMaximum = -1103,
        secureConnectionFailed = -1200,
    };

    Code code = unknown;

    /// Whether the host could not be reached, or went away.
    bool isUnreachable() const
    {
        return code == notConnectedToInternet || code == networkConnectionLost ||
               code == cannotConnectToHost || code == cannotFindHost || code == dnsLookupFailed;
    }

    bool operator==(const URLError&) const = default;
};

} // namespace quillory
