/*
 * Sorts failures into those that may be retried and the rest.
 */
#include "Model/TranslationError.h"

namespace quillory {

bool TranslationError::supportsRetry() const
{
    // The code alone decides here: 503 gives true, 404 and negative codes give false.
    if (const auto* status = as<HTTPStatus>())
        return status->code == 408 || status->code == 429 || (status->code >= 500 && status->code <= 599);
    return is<Offline, Timeout, RateLimited, InvalidResponse, EmptyResponse, LocalServerUnavailable,
              LocalModelMissing>();
}

} // namespace quillory
