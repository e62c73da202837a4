#pragma once

#include "Platform/RunningApplication.h"
#include "Support/Task.h"

namespace quillory {

class EventPostingBridging {
public:
    virtual ~EventPostingBridging() = default;

    virtual bool isSecureInputEnabled() = 0;
    virtual bool isPostEventAccessGranted() = 0;
    /// Sends the application the copy shortcut. When it is false or cancelled, nothing was sent.
    virtual Task<bool> postCommandC(RunningApplication target, std::stop_token stop) = 0;
};

} // namespace quillory
