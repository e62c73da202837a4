/*
 * Opens the program's own loadable modules by name and compares what comes of it with an expected
 * InstallationFault. A fault that names no library stands for an incomplete installation, and one
 * that names a library for a system library that can't be used. Each broken module goes through
 * both the opening itself and faultsOfOwnModules, which have to agree on the fault.
 */
#include "Linux/Desktop/OwnModule.h"
#include "Linux/Desktop/OwnInstallation.h"
#include "Linux/Modules/ReleaseArchive/ReleaseArchiveModule.h"
#include "Linux/Modules/SecretService/SecretServiceModule.h"
#include "Support/Files.h"
#include "support/Testing.h"

namespace quillory {

// GoogleTest finds this by argument-dependent lookup, which doesn't look into the unnamed
// namespace below.
void PrintTo(const InstallationFault& fault, std::ostream* stream)
{
    *stream << (fault.missingLibrary.isEmpty() ? "files missing" : fault.missingLibrary.toStdString());
}

namespace {

// Turns a thrown fault into a value that can be compared. A null symbol fails the expectation but
// still gives nullopt, and an exception of another type passes through to the test.
std::optional<InstallationFault> faultOfOpening(const QString& module, const char* function)
{
    try {
        EXPECT_NE(ownModuleSymbol(module, function), nullptr);
        return std::nullopt;
    } catch (const InstallationFault& fault) {
        return fault;
    }
}

TEST(OwnModule, GivesTheEntriesOfAModuleBesideTheProgram)
{
    using namespace ReleaseArchiveModule;
    EXPECT_NE(ownModuleFunction<Verify>(name, verify), nullptr);
    EXPECT_NE(ownModuleFunction<Unpack>(name, unpack), nullptr);
    EXPECT_EQ(faultOfOpening(SecretServiceModule::name, SecretServiceModule::newClient), std::nullopt);
    EXPECT_THAT(await(faultsOfOwnModules({name, SecretServiceModule::name}, {})), testing::IsEmpty());
    // The build lists where each symbol that a module takes comes from, to name the library that lacks it.
    const QByteArray imports =
        readFile(OwnInstallation::moduleImports(SecretServiceModule::name)).value_or("");
    // An import list that can't be read counts as empty, so it fails here too.
    EXPECT_THAT(imports.split('\n'), testing::Contains("secret_item_delete_sync libsecret-1.so.0"));
}

TEST(OwnModule, TellsALibraryThatTheSystemLacksFromAnIncompleteInstallationBeforeAndAsItOpens)
{
    const InstallationFault incomplete;
    const struct {
        QString module;
        const char* function;
        InstallationFault fault;
    } cases[] = {
        {"quillory-no-such-module", "quilloryVerifyRelease", incomplete},
        {"quillory-test-damaged", "quilloryVerifyRelease", incomplete},
        {"quillory-test-needs-absent", "quilloryAskLibrary", {"libquillory-absent.so"}},
        {"quillory-test-needs-damaged", "quilloryAskLibrary", {"libquillory-damaged.so"}},
        {"quillory-test-needs-lacking", "quilloryAskLibrary", {"libquillory-lacking.so"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.module.toStdString());
        // The capture has to begin before the module is opened, and each round ends its own below.
        testing::internal::CaptureStderr();
        EXPECT_EQ(faultOfOpening(entry.module, entry.function), entry.fault);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::StartsWith(entry.fault.missingLibrary.isEmpty()
                                            ? "Quillory's installation is incomplete: "
                                            : "Quillory can't load the system library " +
                                                  entry.fault.missingLibrary.toStdString() + ": "));
        // The release archive module is intact and adds nothing, so exactly one fault is left.
        EXPECT_THAT(await(faultsOfOwnModules({entry.module, ReleaseArchiveModule::name}, {})),
                    testing::ElementsAre(entry.fault));
    }
    // Only opening a module finds that it lacks an entry.
    EXPECT_EQ(faultOfOpening(ReleaseArchiveModule::name, "quilloryNoSuchEntry"), incomplete);
}

} // namespace
} // namespace quillory
