#pragma once

#include "Support/Continuation.h"

#include <exception>
#include <vector>

namespace quillory {

/// How a fake's operation ends: well, with `error`, or, while it is held, as the test later says.
struct Verdict {
    std::exception_ptr error;
    bool isHeld = false;
    /// One for each operation that was held, to resume or fail.
    std::vector<Continuation<>> held;

    template <class Error>
    void failWith(Error value)
    {
        error = std::make_exception_ptr(std::move(value));
    }

    Task<> wait(std::stop_token stop)
    {
        const Continuation<> outcome;
        if (isHeld)
            held.push_back(outcome);
        else if (error)
            outcome.fail(error);
        else
            outcome.resume();
        return outcome.wait(std::move(stop));
    }
};

} // namespace quillory
