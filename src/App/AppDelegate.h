#pragma once

#include "App/AppEnvironment.h"
#include "Linux/Desktop/ProcessSignals.h"
#include "Linux/Desktop/SingleInstance.h"

namespace quillory {

/// The life of the process: launch, reopen and termination.
class AppDelegate {
public:
    /// Runs until the program is told to quit, and returns its exit status.
    int run();

private:
    ProcessSignals m_signals{[] { QCoreApplication::exit(); }};
    SingleInstance m_instance;
    std::optional<AppEnvironment> m_environment;
};

} // namespace quillory
