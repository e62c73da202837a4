#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace quillory {
namespace {

/// What the installed tree's desktop entry looks like to the distribution's own checker, which menus and
/// software centres trust. The folder's name holds what its Exec line has to quote.
TEST(InstalledEntry, PassesTheDesktopFileValidator)
{
    const QTemporaryDir home;
    const QString prefix = home.filePath(R"(My $Apps "and" 100%)");
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const bool isRelocatable : {false, true}) {
        QProcessEnvironment installing = environment;
        if (isRelocatable)
            installing.insert("QUILLORY_RELOCATABLE", "1");
        TestProcess install("cmake", {"--install", BUILD_FOLDER, "--prefix", prefix}, installing);
        ASSERT_EQ(install.wait(60s), 0) << install.errors().toStdString();

        TestProcess validate("desktop-file-validate",
                             {prefix + "/share/applications/app.quillory.Quillory.desktop"}, environment);
        EXPECT_EQ(validate.wait(), 0) << isRelocatable;
        EXPECT_EQ(validate.output() + validate.errors(), "") << isRelocatable;
    }
}

} // namespace
} // namespace quillory
