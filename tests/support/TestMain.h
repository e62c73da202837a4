#pragma once

#include <QTemporaryDir>

namespace quillory {

/// Points this process and its children at a throwaway home, away from the user's files, desktop, session
/// bus and proxy. Make it before the application object.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();

private:
    QTemporaryDir m_home;
};

/// Runs the tests under an application object, and lets cancelled tasks wind down after each.
int runTests(int argc, char** argv);

} // namespace quillory
