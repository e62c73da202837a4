#include "Linux/Desktop/OwnModule.h"
#include "Linux/Modules/ReleaseArchive/ReleaseArchiveModule.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

TEST(OwnModule, GivesTheEntriesOfAModuleBesideTheProgramAndNothingThatIsNotThere)
{
    using namespace ReleaseArchiveModule;
    EXPECT_NE(ownModuleFunction<Verify>(name, verify), nullptr);
    EXPECT_NE(ownModuleFunction<Unpack>(name, unpack), nullptr);
    EXPECT_EQ(ownModuleSymbol(name, "quilloryNoSuchEntry"), nullptr);
    EXPECT_EQ(ownModuleSymbol("quillory-no-such-module", verify), nullptr);
}

} // namespace
} // namespace quillory
