/*
 * Drives a file-backed preference store through real files: one instance writes and a second reads
 * back, damaged files are moved away, and a writing process is killed midway. The fixture gives
 * each test a temporary folder of its own, so no test meets another's file.
 */
#include "Platform/FilePreferences.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "support/Testing.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace quillory {
namespace {

struct FilePreferencesTest : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("preferences.json");
};

TEST_F(FilePreferencesTest, KeepsEveryKindOfValueInItsFileForm)
{
    path = folder.filePath("new/folder/preferences.json");
    const auto date = QDateTime::fromMSecsSinceEpoch(1'700'000'000'500, Qt::UTC);
    {
        // The folders do not exist yet, so the store has to create them. The inner scope ends this
        // instance before the file is read.
        FilePreferences preferences(path);
        preferences.setBoolean("flag", true);
        preferences.setString("text", "да");
        preferences.setData("data", "[1]");
        preferences.setDate("date", date);
        preferences.setNumber("gone", 1);
        preferences.remove("gone");
    }
    // Data and dates sit in one-key objects that keep them apart from plain strings;
    // 1,700,000,000,500 ms becomes 1700000000.5 s.
    EXPECT_EQ(json::serialize(json::parse(*readFile(path))),
              R"({"data":{"data":"[1]"},"date":{"date":1700000000.5},"flag":true,"text":"да"})");

    const FilePreferences preferences(path);
    EXPECT_EQ(preferences.data("data"), "[1]");
    EXPECT_EQ(preferences.date("date"), date);
    EXPECT_EQ(preferences.boolean("text"), std::nullopt);
    EXPECT_EQ(preferences.string("data"), std::nullopt);
}

TEST_F(FilePreferencesTest, SetsADamagedFileAside)
{
    // One is cut-off JSON, the other valid JSON that is not an object. The second must not
    // overwrite the first one set aside.
    for (const char* damaged : {"{\"flag\": tru", "[]"}) {
        ASSERT_TRUE(writePrivateFile(path, damaged));
        FilePreferences preferences(path);
        EXPECT_FALSE(preferences.contains("flag"));
        preferences.setBoolean("flag", false);
    }
    EXPECT_EQ(readFile(path + ".damaged"), "{\"flag\": tru");
    EXPECT_EQ(readFile(path + ".damaged-2"), "[]");
    EXPECT_EQ(FilePreferences(path).boolean("flag"), false);
}

TEST_F(FilePreferencesTest, WorksInMemoryWhereItCannotWrite)
{
    ASSERT_TRUE(writePrivateFile(path, "a file, not a folder"));
    FilePreferences preferences(path + "/preferences.json");
    preferences.setBoolean("flag", true);
    EXPECT_EQ(preferences.boolean("flag"), true);
}

TEST_F(FilePreferencesTest, AKillDuringAWriteLeavesAWholeFile)
{
    const QByteArray contents[] = {QByteArray(2'000'000, 'a'), QByteArray(3'000'000, 'b')};
    const pid_t writer = fork();
    // A kill with -1 would signal every process it may reach, so a failed fork has to end the test
    // here.
    ASSERT_NE(writer, -1);
    if (writer == 0) {
        for (int turn = 0; writePrivateFile(path, contents[turn % 2]);)
            ++turn;
        // Reached only when a write fails; _exit keeps the child out of the parent's remaining
        // tests and clean-up.
        _exit(1);
    }
    // The writer does nothing but write, so any moment after its first two writes will do.
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(path).size() == contents[1].size(); }));
    // The child must be dead and reaped before the file is read, or it could still be replacing
    // it.
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const auto left = readFile(path);
    EXPECT_TRUE(left == contents[0] || left == contents[1]);
}

} // namespace
} // namespace quillory
