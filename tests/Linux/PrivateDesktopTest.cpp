// The desktop that the other tests stand on: a failure there has to say what went wrong.

#include "support/PrivateDesktop.h"
#include "support/Testing.h"

#include <QFileInfo>

namespace quillory {
namespace {

using testing::HasSubstr;

// None of these programs opens a window, so open has to throw, with the most telling thing known:
// the error output, else the exit status, or why the program couldn't start.
TEST(PrivateDesktop, AWindowThatNeverOpensTellsWhatItsProgramSaid)
{
    PrivateDesktop& desktop = testDesktop();
    const std::tuple<const char*, QString, QStringList, const char*> programs[] = {
        {"says why it ends", "sh", {"-c", "echo 'No usable sandbox!' >&2; exit 3"}, "No usable sandbox!"},
        {"ends silently", "sh", {"-c", "exit 3"}, "ended with status 3"},
        {"cannot be started", "/nonexistent/program", {}, "No such file"},
    };
    for (const auto& [story, program, arguments, told] : programs) {
        SCOPED_TRACE(story);
        EXPECT_THAT([&] { desktop.open("never", program, arguments); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(told)));
    }
}

TEST(PrivateDesktop, TakesTheTemporaryFilesOfItsProgramsAlongWhenItEnds)
{
    QString folder;
    {
        // This test needs a desktop of its own, since it looks at what is left once the desktop is
        // gone.
        const PrivateDesktop desktop({.windowManager = WindowManager::none});
        folder = QString::fromUtf8(desktop.run("mktemp", {"-d"})).trimmed();
        // The slash keeps a folder whose name merely begins like the home's from passing.
        EXPECT_TRUE(folder.startsWith(desktop.home() + '/')) << folder.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace
} // namespace quillory
