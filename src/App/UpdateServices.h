#pragma once

#include "Platform/Workspace.h"
#include "Presentation/Updates/StandardUpdateUserDriver.h"
#include "System/Updates/FrameworkAppUpdateChecker.h"

namespace quillory {

/// Self-update, for the copy of the program that is running.
struct UpdateServices {
    UpdateServices(Preferences& preferences, Clock& clock, Workspace& workspace, const Appearance& appearance,
                   const LanguageStore& language);

    std::function<void()> openDownloadPage;
    StandardUpdateUserDriver driver;
    FrameworkAppUpdateChecker checker;
};

} // namespace quillory
