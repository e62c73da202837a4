/*
 * Picks the application to capture from, and refuses protected ones.
 */
#include "System/TextCapture/CaptureTarget.h"

#include "System/TextCapture/ProtectedApplications.h"
#include "System/TextCapture/TextCaptureError.h"

namespace quillory {

RunningApplication resolveTargetApplication(const Workspace& workspace,
                                            const std::optional<RunningApplication>& provided)
{
    // A provided application that is this process or has ended is passed over for the frontmost
    // one. That may be this process too, hence the second check below.
    const bool isUsable = provided && !provided->isCurrentProcess() && !workspace.isTerminated(*provided);
    const auto target = isUsable ? provided : workspace.frontmostApplication();
    if (!target || target->isCurrentProcess())
        throw TextCaptureError::noSelection;
    if (isProtectedBundleID(target->bundleIdentifier))
        throw TextCaptureError::protectedSource;
    return *target;
}

} // namespace quillory
