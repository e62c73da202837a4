#pragma once

#include "Platform/Workspace.h"

namespace quillory {

/// The application to read from: the provided one while it runs, else the frontmost, and never ourselves.
/// Throws TextCaptureError when there is none, or when it is a protected password manager.
RunningApplication resolveTargetApplication(const Workspace& workspace,
                                            const std::optional<RunningApplication>& provided);

} // namespace quillory
