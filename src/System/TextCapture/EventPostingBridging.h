#pragma once

#include "Platform/RunningApplication.h"
#include "Support/Task.h"

namespace quillory {

/// What became of the copy shortcut. A terminal would hand it to its job, so it is never sent one; its
/// selection is the X11 selection, and when that could not be read, nothing is selected there.
enum class CopyPosting { posted, notPosted, notForATerminal };

class EventPostingBridging {
public:
    virtual ~EventPostingBridging() = default;

    virtual bool isSecureInputEnabled() = 0;
    virtual bool isPostEventAccessGranted() = 0;
    /// Sends the application the copy shortcut. Unless it is `posted` or cancelled, nothing was sent.
    virtual Task<CopyPosting> postCommandC(RunningApplication target, std::stop_token stop) = 0;
};

} // namespace quillory
