/*
 * nextTurn() waits on an already settled Continuation, whose resumption is still queued.
 */
#include "Support/Task.h"

#include "Support/Continuation.h"

namespace quillory {

Task<> nextTurn(std::stop_token stop)
{
    Continuation<> turn;
    turn.resume();
    return turn.wait(std::move(stop));
}

} // namespace quillory
