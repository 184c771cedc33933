#include "foundation/auto_test.h"

#include <gtest/gtest.h>

#include "foundation/registry_helpers.h"
#include "support/process.h"

namespace {

constexpr std::u16string_view kSwitch = u"Software\\Ombrix\\UnitTester\\Camera\\AutoTestEnable";

TEST(AutoTest, IsOffUnlessTheRegistrySaysOtherwise) {
    EXPECT_FALSE(AutoTestInit(u"Camera"));
    WriteRegDword(kSwitch, 0);
    EXPECT_FALSE(AutoTestInit(u"Camera") || AutoTestLib::IsEnabled() || AutoTestWriteStateVar(u"Counter", 1));
}

TEST(AutoTest, AnotherProgramSeesTheVariables) {
    WriteRegDword(kSwitch, 1);
    ASSERT_TRUE(AutoTestInit(u"Camera"));
    EXPECT_TRUE(AutoTestWriteStateVar(u"Counter", 7)) << "although nobody reads yet";

    const test::Process watch({test::BuiltProgram("phone"), "watch"});
    EXPECT_TRUE(AutoTestWriteStateVar(std::u16string(60, u'n'), 0x400002));
    EXPECT_TRUE(watch.WaitForOutput("Counter 7\n" + std::string(47, 'n') + " 4194306\n")) << watch.Output();

    EXPECT_TRUE(AutoTestLib::Deinitialize());
    EXPECT_FALSE(AutoTestWriteStateVar(u"Counter", 8));
}

}  // namespace
