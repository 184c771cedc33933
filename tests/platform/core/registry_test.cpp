#include "platform/core/registry.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <list>

#include "platform/core/errors.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

test::Command Phone(test::Command arguments) {
    arguments.insert(arguments.begin(), test::BuiltProgram("phone"));
    return arguments;
}

const test::Command kReadFactoryValue = Phone({"reg", "get", "HKLM\\SOFTWARE\\Ombrix\\Camera\\P3\\RecLimitSize"});

TEST(Registry, KeepsTypesAndSizesUnderNamesWithoutCase) {
    const RegValue values[] = {RegValue::Dword(7), RegValue::Text(u"é"), RegValue::Binary({}), {REG_DWORD, {1, 0, 2}}};
    for (const RegValue& value : values) {
        ASSERT_TRUE(RegistrySetValue(HKEY_CURRENT_USER, u"\\A\\\\Ä\\", u"Name", value));
        RegKey key;
        RegValue read;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, u"a\\ä", key), ERROR_SUCCESS);
        EXPECT_EQ(RegQueryValueEx(key, u"NAME", read), ERROR_SUCCESS);
        EXPECT_EQ(read, value);
    }
    EXPECT_EQ(RegistryGetDWORD(HKEY_CURRENT_USER, u"A\\Ä", u"Name"), std::nullopt);
    RegKey key;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, u"A", key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegSetValueEx(key, u"Name", {}), ERROR_INVALID_HANDLE);
}

TEST(Registry, EnumeratesAndDeletesSubKeys) {
    RegKey top;
    bool isNew = false;
    RegCreateKeyEx(HKEY_CURRENT_USER, u"Top", top, &isNew);
    EXPECT_TRUE(isNew);
    for (const std::u16string_view path : {u"Top\\Bb", u"Top\\B\\Deep", u"Top\\a"}) {
        RegistrySetDWORD(HKEY_CURRENT_USER, path, u"V", 1);
    }
    std::vector<std::u16string> names;
    for (std::u16string name; RegEnumKeyEx(top, names.size(), name) == ERROR_SUCCESS;) {
        names.push_back(name);
    }
    EXPECT_THAT(names, testing::ElementsAre(u"a", u"B", u"Bb"));

    EXPECT_EQ(RegDeleteKey(top, u"b"), ERROR_SUCCESS);
    DWORD count = 0;
    RegQueryInfoKey(top, count);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(RegistryGetDWORD(HKEY_CURRENT_USER, u"Top\\B\\Deep", u"V"));
    EXPECT_TRUE(RegistryGetDWORD(HKEY_CURRENT_USER, u"Top\\Bb", u"V"));
}

TEST(Registry, ReportsAnotherProgramsWritesToAValueThatDidNotExist) {
    std::atomic<int> reports = 0;
    std::atomic<DWORD> last = 0;
    const auto watch =
        platform::WatchRegistryValue(platform::ParseRegistryKey(u"HKCU\\New"), u"V", [&](const auto& value) {
            last = value ? value->AsDword().value() : 0;
            ++reports;
        });
    RegistrySetDWORD(HKEY_CURRENT_USER, u"New", u"Other", 1);
    for (const int expected : {1, 2}) {
        test::OutputOf(Phone({"reg", "set", "HKCU\\New\\V", "dword", "5"}));
        ASSERT_TRUE(test::Eventually([&] { return reports == expected && last == 5; }));
    }
    test::OutputOf(Phone({"reg", "delete", "HKCU\\New\\V"}));
    EXPECT_TRUE(test::Eventually([&] { return reports == 3 && last == 0; }));
}

TEST(Registry, ADamagedFileIsSetAsideWithOneMessage) {
    const test::TempFolder phone;
    const test::Environment there{{"CAMERA_DEVICE", phone.Path()}};
    test::OutputOf(kReadFactoryValue, there);
    // In the header, which cannot be read then, and in a table, which only the check finds.
    for (const auto& [offset, kept] : {std::pair{0, "registry.db.damaged"}, {4096, "registry.db.damaged-2"}}) {
        std::fstream(phone.Path() / "registry.db").seekp(offset) << std::string(200, 'x');
        const test::RunResult run = test::RunProcess(kReadFactoryValue, there);
        EXPECT_EQ(run.output, "300\n");
        EXPECT_THAT(test::SplitLines(run.errors), testing::ElementsAre(HasSubstr("damaged")));
        EXPECT_TRUE(fs::exists(phone.Path() / kept));
        EXPECT_EQ(test::RunProcess(kReadFactoryValue, there).errors, "");
    }
}

TEST(PhoneFolder, ProgramsThatStartTogetherFillOneOfAnyLength) {
    const test::TempFolder top;
    const std::string name(250, 'n');
    const fs::path phone = top.Path() / name / name / name;
    std::list<test::Process> programs;
    for (int i = 0; i < 6; ++i) {
        programs.emplace_back(kReadFactoryValue, test::Environment{{"CAMERA_DEVICE", phone}});
    }
    for (test::Process& program : programs) {
        EXPECT_EQ(program.Wait(), 0);
        EXPECT_EQ(program.Output() + program.Errors(), "300\n");
    }
    EXPECT_TRUE(fs::exists(phone / "files/Windows/Camera.exe"));
    EXPECT_EQ(fs::status(phone).permissions(), fs::perms::owner_all);
}

/// Its registry and its pictures are readable to anyone who may enter the folder.
TEST(PhoneFolder, IsClosedToOthersAgainAtEveryStart) {
    const test::TempFolder top;
    const fs::path phone = top.Path() / "phone";
    const test::Environment variables{{"CAMERA_DEVICE", phone}};
    ASSERT_EQ(test::RunProcess(kReadFactoryValue, variables).status, 0);
    fs::permissions(phone, fs::perms::group_all | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    ASSERT_EQ(test::RunProcess(kReadFactoryValue, variables).status, 0);
    EXPECT_EQ(fs::status(phone).permissions(), fs::perms::owner_all);
}

}  // namespace
